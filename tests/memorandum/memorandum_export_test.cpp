// The export routine every sender uses: into an empty memorandum, one with gaps, and a full one.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/app.h"
#include "memorandum/memorandum_export.h"
#include "memorandum/memorandum_window.h"
#include "support/app_fixture.h"

namespace {

constexpr const char* kFull = "Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri";
constexpr const char* kNoRoom = "Attenzione: spazio in Memorandum insufficiente";
constexpr const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";

class MemorandumExportTest : public testsupport::AppFixture {
 protected:
  TForm49& memo() { return *app->Form49; }
  // Fills every slot but those listed, as numbers typed under the sender "Prima".
  void FillAllBut(std::initializer_list<int> empty) {
    app->state.memo.MemoImportSource = "Prima";
    for (int k = 1; k <= 32; ++k) {
      if (std::find(empty.begin(), empty.end(), k) == empty.end()) memo().Slot(k)->SetText(std::to_string(k));
    }
  }
  MemoExportResult Export(const std::vector<std::string>& numbers, const std::string& source) {
    MemoExportResult result;
    User([&] { result = ExportToMemorandum(*app, numbers, source); });
    return result;
  }
};

TEST_F(MemorandumExportTest, FillsTheFirstEmptySlotsAndNamesTheSender) {
  const MemoExportResult r = Export({"90", "01", "02"}, "Analisi Decine ");
  EXPECT_EQ(r.written, 3);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(memo().Slot(1)->Text(), "90");
  EXPECT_EQ(memo().Slot(2)->Text(), "01");
  EXPECT_EQ(memo().Slot(3)->Text(), "02");
  EXPECT_EQ(memo().Slot(4)->Text(), "");
  EXPECT_EQ(memo().Slot(2)->Hint, "Numero Importato da Analisi Decine ");
  EXPECT_EQ(Messages(), std::vector<std::string>{kSuccess});
  EXPECT_FALSE(memo().Visible);
  EXPECT_TRUE(memo().Image2->Visible);
  EXPECT_TRUE(memo().BitBtn3->Enabled);
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));

  // A second sender: each slot keeps the name of the window that wrote it; repeats are written again.
  Export({"90", "7"}, "Le Frequenze dei 90 Numeri");
  EXPECT_EQ(memo().Slot(4)->Text(), "90");
  EXPECT_EQ(memo().Slot(5)->Hint, "Numero Importato da Le Frequenze dei 90 Numeri");
  EXPECT_EQ(memo().Slot(1)->Hint, "Numero Importato da Analisi Decine ");
}

TEST_F(MemorandumExportTest, SearchesAll32SlotsAndStopsWhenNoneIsLeft) {
  FillAllBut({3, 31});
  services.dialogs.messages.clear();
  const MemoExportResult r = Export({"10", "11", "12", "13"}, "Analisi Decine ");
  EXPECT_EQ(r.written, 2);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(memo().Slot(3)->Text(), "10");
  EXPECT_EQ(memo().Slot(31)->Text(), "11");
  EXPECT_EQ(memo().Slot(31)->Hint, "Numero Importato da Analisi Decine ");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoRoom});
  EXPECT_TRUE(memo().Visible);
  EXPECT_TRUE(services.dialogs.modalForms.empty());
  // A change in the last slots marks the memorandum changed like any other.
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
}

TEST_F(MemorandumExportTest, AFullMemorandumIsRefusedAndShownModally) {
  FillAllBut({});
  memo().Slot(1)->SetText(" ");  // a blank counts as filled
  services.dialogs.messages.clear();
  const MemoExportResult r = Export({"5"}, "Le Frequenze dei 90 Numeri");
  EXPECT_EQ(r.written, 0);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(Messages(), std::vector<std::string>{kFull});
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form49"});
  EXPECT_EQ(app->state.memo.MemoImportSource, "Prima");
  EXPECT_EQ(app->state.memo.MemoFull, 1);
  EXPECT_EQ(memo().Slot(2)->Hint, "Numero Importato da Prima");

  // Once a slot is emptied by its 'Elimina', the next export goes on, one number, then no room.
  User([&] { memo().EliminaButton(7)->Click(); });
  services.dialogs.messages.clear();
  EXPECT_EQ(Export({"5", "6"}, "Le Frequenze dei 90 Numeri").written, 1);
  EXPECT_EQ(memo().Slot(7)->Text(), "5");
  EXPECT_EQ(app->state.memo.MemoFull, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoRoom});
}

TEST_F(MemorandumExportTest, NothingToSendChangesNothing) {
  const MemoExportResult r = Export({"", ""}, "Vuoto");
  EXPECT_EQ(r.written, 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(app->state.memo.MemoImportSource, "");
}

TEST(MemoNumberTexts, DropLeadingZerosAndFreeCells) {
  EXPECT_EQ(MemoNumberTexts({5, 0, 45, 0, 90}), (std::vector<std::string>{"5", "45", "90"}));
}

}  // namespace
