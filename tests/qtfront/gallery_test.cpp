// A window with every kind of control, as the front end draws it (saved as TControlGallery.png when
// ZANDORIA_SNAPSHOT_DIR is set), and what each kind's widget shows.
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <string>

#include "qt_test_support.h"
#include "qtfront/painted_widgets.h"

namespace {

// The constructor builds the whole control tree. Controls that the tests look up directly are kept
// in public members; many others are only local pointers, used to fill the picture.
class ControlGallery : public ui::Form {
 public:
  explicit ControlGallery(ui::Context& ctx) : ui::Form(ctx, "TControlGallery", "ControlGallery") {
    Caption = "Zandoria - Prova dei controlli";
    // The frame and the menu bar take 8 pixels of the width and 46 of the height. Another size
    // here changes both the content size and the status bar rectangle that
    // EveryKindHasItsWidgetInPlace expects.
    SetBounds(40, 30, 908, 686);  // a client area of 900 x 640 below the menu bar
    Position = ui::Position::ScreenCenter;

    auto* menu = MakeMenu<ui::MainMenu>("MainMenu1");
    auto* file = menu->Add("File1", "&File");
    file->Add("Apri1", "&Apri...")->ShortCut = "Ctrl+O";
    file->Add("N1", "-");
    file->Add("Stampa1", "&Stampa")->Enabled = false;
    file->Add("Chiudi1", "&Chiudi");
    menu->Add("Opzioni1", "&Opzioni")->Add("Suggerimenti1", "Mostra i suggerimenti")->Checked = true;
    menu->Add("Aiuto1", "&?");
    Menu = menu;

    // The draw viewer on a raised panel, with a shadowed title.
    viewer = Make<ui::Panel>(this, "Panel12", 8, 8, 420, 130);
    // The shadow is a white copy of the title one pixel further right and down, at 11, 7 against
    // 10, 6. It is made first so that the navy title lies over it, and both are transparent so
    // that neither hides the other.
    auto* shadow = Make<ui::Label>(viewer, "Label2", 11, 7, 300, 20);
    shadow->Caption = "Estrazione n. 2345 del 12/03/2007";
    shadow->Font.Size = 11;
    shadow->Font.Style = ui::fsBold;
    shadow->Font.Color = ui::clWhite;
    shadow->Transparent = true;
    title = Make<ui::Label>(viewer, "Label1", 10, 6, 300, 20);
    title->Caption = shadow->Caption;
    // The whole font is copied, colour included, so the navy has to be set after this line or the
    // white would overwrite it.
    title->Font = shadow->Font;
    title->Font.Color = ui::clNavy;
    title->Transparent = true;
    const char* numbers[] = {"5", "17", "33", "48", "62", "90", "71"};
    for (int i = 0; i < 7; ++i) {
      // A step of 44 with boxes 38 wide leaves gaps of 6. The seventh box moves 16 further, to 10
      // + 264 + 16 = 290, which leaves 22 after the sixth, ending at 268.
      auto* edit = Make<ui::Edit>(viewer, "numer" + std::to_string(i + 1), 10 + i * 44 + (i == 6 ? 16 : 0), 36, 38, 24);
      edit->SetText(numbers[i]);
      edit->Font.Size = 11;
      edit->Font.Style = ui::fsBold;
      edit->Alignment = ui::Alignment::Center;
      if (i == 6) edit->Color = ui::clFuchsia;
      if (i == 2) edit->Color = ui::clRed;
    }
    date = Make<ui::MaskEdit>(viewer, "MaskEdit1", 10, 72, 90, 21);
    // The mask has the three fields of the VCL form, parted by semicolons: the pattern, a 1 that
    // keeps the slashes in the text, and the character shown for a blank place. The masked edit
    // test relies on that 1 when it expects the slashes in Text().
    date->EditMask = "!99/99/0000;1;_";
    date->SetText("01/01/1970");
    auto* count = Make<ui::Edit>(viewer, "Edit7", 120, 72, 50, 21);
    count->SetText("10");
    upDown = Make<ui::UpDown>(viewer, "UpDown1", 170, 72, 16, 21);
    // The arrows start at x = 170, where the edit ends (120 + 50). Position repeats the edit's
    // text, 10, so that both agree before the first click.
    upDown->Associate = count;
    upDown->Position = 10;
    button = Make<ui::Button>(viewer, "Button1", 200, 70, 100, 25);
    button->Caption = "&Calcola";
    button->Default = true;
    auto* ok = Make<ui::BitBtn>(viewer, "BitBtn1", 310, 70, 100, 25);
    ok->Caption = "OK";
    ok->Kind = ui::BitBtnKind::Ok;
    auto* hand = Make<ui::Label>(viewer, "Label3", 10, 104, 200, 16);
    // A doubled ampersand shows as one; a single one would mark the next character as the access
    // key.
    hand->Caption = "Visita il sito && scarica";
    hand->Font.Color = ui::clBlue;
    hand->Font.Style = ui::fsUnderline;
    hand->Cursor = ui::Cursor::HandPoint;

    auto* choices = Make<ui::GroupBox>(this, "GroupBox1", 440, 8, 200, 130);
    choices->Caption = "Opzioni";
    check = Make<ui::CheckBox>(choices, "CheckBox1", 12, 22, 180, 17);
    check->Caption = "Includi Numero Jolly";
    check->SetChecked(true);
    auto* radio1 = Make<ui::RadioButton>(choices, "RadioButton1", 12, 46, 180, 17);
    radio1->Caption = "Ritardi";
    radio1->SetChecked(true);
    auto* radio2 = Make<ui::RadioButton>(choices, "RadioButton2", 12, 68, 180, 17);
    radio2->Caption = "Frequenze";
    auto* disabled = Make<ui::CheckBox>(choices, "CheckBox2", 12, 92, 180, 17);
    disabled->Caption = "Disattivato";
    disabled->Enabled = false;

    // The number pad: flat white speed buttons on a maroon panel; the chosen one is lime and down.
    auto* pad = Make<ui::Panel>(this, "Panel2", 650, 8, 240, 130);
    pad->Color = ui::clMaroon;
    pad->BevelOuter = ui::Bevel::Lowered;
    for (int n = 1; n <= 30; ++n) {
      // Ten buttons to a row: n - 1 makes the columns count from zero, so 10 closes the first row
      // instead of opening the second. Button 7 lands at 142, 10 and button 30 at 208, 50.
      auto* b = Make<ui::SpeedButton>(pad, "b" + std::to_string(n), 10 + ((n - 1) % 10) * 22, 10 + ((n - 1) / 10) * 20,
                                      21, 17);
      b->Caption = std::to_string(n);
      b->Flat = true;
      b->Font.Color = n == 7 ? ui::clLime : ui::clWhite;
      b->Font.Style = ui::fsBold;
      // The thirty buttons share one group, set before button 7 is pressed: in the VCL a speed
      // button outside a group cannot stay down.
      b->GroupIndex = 1;
      if (n == 7) b->SetDown(true);
    }
    auto* glyph = Make<ui::SpeedButton>(pad, "SpeedButton1", 10, 76, 25, 25);
    glyph->Glyph = "stampa";
    glyph->Hint = "Stampa";
    glyph->ShowHint = true;
    auto* shapeCircle = Make<ui::Shape>(pad, "Shape1", 50, 76, 40, 40);
    shapeCircle->Kind = ui::ShapeType::Circle;
    shapeCircle->BrushColor = ui::clYellow;
    shapeCircle->PenColor = ui::clRed;
    shapeCircle->PenWidth = 2;
    auto* shapeRect = Make<ui::Shape>(pad, "Shape2", 100, 80, 60, 30);
    shapeRect->Kind = ui::ShapeType::RoundRect;
    shapeRect->BrushColor = ui::clAqua;
    animate = Make<ui::Animate>(pad, "Animate1", 170, 85, 60, 20);
    animate->Active = true;

    combo = Make<ui::ComboBox>(this, "ComboBox1", 8, 148, 150, 21);
    combo->Items.Assign({"Prima Estrazione", "Ultima Estrazione", "100", "500"});
    combo->SetItemIndex(0);
    auto* fixedCombo = Make<ui::ComboBox>(this, "ComboBox2", 166, 148, 150, 21);
    fixedCombo->Style = ui::ComboStyle::DropDownList;
    fixedCombo->Items.Assign({"Sistema 1", "Sistema 2"});
    // The index counts from zero into the items assigned above, so 1 picks "Sistema 2".
    fixedCombo->SetItemIndex(1);
    list = Make<ui::ListBox>(this, "ListBox1", 8, 178, 150, 130);
    for (int i = 1; i <= 12; ++i) list->Items.Add("Estrazione " + std::to_string(1000 + i));
    // The items run from 1001 to 1012, so index 2 selects "Estrazione 1003".
    list->SetItemIndex(2);
    memo = Make<ui::Memo>(this, "Memo1", 166, 178, 150, 130);
    memo->ScrollBars = true;
    memo->Lines.Assign({"Blocco Notes", "riga due", "città, perché, più"});
    auto* rich = Make<ui::RichEdit>(this, "RichEdit1", 324, 148, 150, 160);
    // A fixed-width font keeps the columns of two-digit numbers aligned.
    rich->Font.Name = "Courier New";
    rich->Lines.Assign({"01 05 17 33 48 62", "02 09 21 44 60 87", "11 23 35 47 59 71"});

    pages = Make<ui::PageControl>(this, "PageControl1", 482, 148, 408, 160);
    // Both sheets take the same rectangle, since one is shown at a time: 4 pixels are left at each
    // side and below, and 24 above for the tabs.
    auto* sheet1 = Make<ui::TabSheet>(pages, "TabSheet1", 4, 24, 400, 132);
    sheet1->Caption = "Calendario";
    auto* sheet2 = Make<ui::TabSheet>(pages, "TabSheet2", 4, 24, 400, 132);
    sheet2->Caption = "Immagine";
    calendar = Make<ui::Calendar>(sheet1, "Calendar1", 4, 4, 240, 124);
    calendar->Year = 2007;
    calendar->Month = 3;
    calendar->Day = 12;
    auto* note = Make<ui::Label>(sheet1, "Label4", 252, 8, 140, 100);
    note->Caption = "Data Odierna: la data di riferimento per il bioritmo.";
    note->WordWrap = true;
    // With automatic sizing off, the text wraps inside the 140 x 100 given above.
    note->AutoSize = false;
    image = Make<ui::Image>(sheet2, "Image1", 8, 8, 200, 110);
    image->Picture = "logo";
    image->Cursor = ui::Cursor::HandPoint;

    gauge = Make<ui::Gauge>(this, "Gauge1", 8, 318, 200, 20);
    gauge->Progress = 65;
    gauge->ForeColor = ui::clNavy;
    progress = Make<ui::ProgressBar>(this, "ProgressBar1", 216, 318, 200, 16);
    progress->Position = 40;
    auto* olive = Make<ui::Panel>(this, "Panel7", 424, 316, 466, 24);
    olive->Color = ui::clOlive;
    olive->BevelInner = ui::Bevel::Lowered;
    olive->Caption = "Esporta i primi 10 nei Sistemi";
    olive->Font.Color = ui::clWhite;
    olive->Font.Style = ui::fsBold;

    chart = Make<ui::Chart>(this, "Chart1", 8, 348, 882, 260);
    chart->Title = "Frequenze dei 90 numeri";
    for (int n = 1; n <= 90; ++n) {
      // The remainder spreads the heights from 20 to 60 without chance, so each run draws the same
      // chart: bar 1 is 20 + 37 = 57, bar 2 is 20 + 33 = 53, and bar 10, a blue one, is 20 + 1 =
      // 21.
      chart->Bars.push_back(
          {std::to_string(n), static_cast<double>(20 + (n * 37) % 41), n % 10 == 0 ? ui::clBlue : ui::clRed});
    }
    auto* timer = Make<ui::Timer>(this, "Timer1", 0, 0, 0, 0);
    timer->Interval = 3000;

    // Only the height matters here: the bottom alignment supplies the rest, giving 0, 618, 900, 22
    // in a content area 640 high.
    status = Make<ui::StatusBar>(this, "StatusBar1", 0, 0, 0, 22);
    status->Align = ui::Align::Bottom;
    status->Panels = {{"Archivio: 2345 estrazioni", 200}, {"Ultima: 12/03/2007", 160}, {"Pronto", 100}};
  }

  // These pointers have no initialisers; the constructor sets each of them, and a new member must
  // be set there too before a test follows it.
  ui::Panel* viewer;
  ui::Label* title;
  ui::MaskEdit* date;
  ui::UpDown* upDown;
  ui::Button* button;
  ui::CheckBox* check;
  ui::Animate* animate;
  ui::ComboBox* combo;
  ui::ListBox* list;
  ui::Memo* memo;
  ui::PageControl* pages;
  ui::Calendar* calendar;
  ui::Image* image;
  ui::Gauge* gauge;
  ui::ProgressBar* progress;
  ui::Chart* chart;
  ui::StatusBar* status;
};

// Each test gets a fresh gallery, already shown, so changes made by one test do not reach the
// next.
class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() : front(ctx) {
    ctx.Dispatch([this] { gallery.Show(); });
  }
  // Gives null when the control's widget is of another class, which is how the first test checks
  // the kind of each widget.
  template <class W>
  W* Widget(ui::Control& control) {
    return dynamic_cast<W*>(front.WidgetOf(control));
  }

  // The order of declaration matters: the context takes the services, the form and the front end
  // take the context, and destruction runs the other way round.
  ui::testing::ScriptedServices services;
  ui::Context ctx{services.services};
  ControlGallery gallery{ctx};
  qtfront::FrontEnd front;
};

TEST_F(GalleryTest, EveryKindHasItsWidgetInPlace) {
  QWidget* window = front.WindowOf(gallery);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(front.ContentOf(gallery)->size(), QSize(900, 640));
  EXPECT_NE(Widget<QLabel>(*gallery.title), nullptr);
  EXPECT_NE(Widget<QPushButton>(*gallery.button), nullptr);
  EXPECT_NE(Widget<QComboBox>(*gallery.combo), nullptr);
  EXPECT_NE(Widget<QListWidget>(*gallery.list), nullptr);
  EXPECT_NE(Widget<QPlainTextEdit>(*gallery.memo), nullptr);
  EXPECT_NE(Widget<QTabWidget>(*gallery.pages), nullptr);
  EXPECT_NE(Widget<QCalendarWidget>(*gallery.calendar), nullptr);
  EXPECT_NE(Widget<QProgressBar>(*gallery.progress), nullptr);
  EXPECT_EQ(Widget<QProgressBar>(*gallery.progress)->value(), 40);
  EXPECT_EQ(Widget<qtfront::GaugeWidget>(*gallery.gauge)->Percent(), 65);
  EXPECT_EQ(Widget<qtfront::ChartWidget>(*gallery.chart)->Chart().bars.size(), 90u);
  EXPECT_EQ(Widget<QCalendarWidget>(*gallery.calendar)->selectedDate(), QDate(2007, 3, 12));
  EXPECT_EQ(Widget<QLineEdit>(*gallery.date)->text(), QStringLiteral("01/01/1970"));
  // The chart keeps the very bounds given to Make, because positions count from the content area,
  // below the menu bar.
  EXPECT_EQ(Widget<QWidget>(*gallery.chart)->geometry(), QRect(8, 348, 882, 260));
  EXPECT_EQ(Widget<QWidget>(*gallery.status)->geometry(), QRect(0, 618, 900, 22));
  // Drawn controls lie beneath windowed ones on the same parent, as on the program's platform.
  QWidget* panel = Widget<QWidget>(*gallery.viewer);
  // Qt stacks sibling widgets in the order of children(), the later ones on top, so the lower
  // index is the one beneath.
  EXPECT_LT(panel->children().indexOf(Widget<QWidget>(*gallery.title)),
            panel->children().indexOf(Widget<QWidget>(*gallery.button)));
  qttest::Snapshot(window, QStringLiteral("TControlGallery"));
}

TEST_F(GalleryTest, UpDownArrowsStepTheAssociatedEdit) {
  auto* widget = Widget<qtfront::UpDownWidget>(*gallery.upDown);
  ASSERT_NE(widget, nullptr);
  // Two steps up and one down take 10 to 11, so both arrows have to work. The result is then
  // checked in the arrows' position, in the edit's model and in the text on screen.
  widget->UpButton()->click();
  widget->UpButton()->click();
  widget->DownButton()->click();
  EXPECT_EQ(gallery.upDown->Position, 11);
  EXPECT_EQ(gallery.upDown->Associate->Text(), "11");
  EXPECT_EQ(Widget<QLineEdit>(*gallery.upDown->Associate)->text(), QStringLiteral("11"));
}

TEST_F(GalleryTest, CalendarChoiceReachesTheModel) {
  int changes = 0;
  // The handler is attached after the gallery is shown, so setting the first date is not counted.
  gallery.calendar->OnChange = [&] { ++changes; };
  // Selecting from code makes Qt emit the same selection signal as a click. Exactly one change is
  // expected, so writing the day back to the widget must not report a second one.
  Widget<QCalendarWidget>(*gallery.calendar)->setSelectedDate(QDate(2007, 3, 20));
  EXPECT_EQ(gallery.calendar->Day, 20);
  EXPECT_EQ(changes, 1);
}

TEST_F(GalleryTest, TypingIntoAMaskedEditGivesTheTextWithItsLiterals) {
  auto* edit = Widget<QLineEdit>(*gallery.date);
  // With an input mask, typing replaces the character at the cursor: the 3 takes the place of the
  // first 0, and 01 becomes 31 while the rest stays.
  edit->setCursorPosition(0);
  qttest::Type(edit, QStringLiteral("3"));
  EXPECT_EQ(gallery.date->Text(), "31/01/1970");
}

}  // namespace
