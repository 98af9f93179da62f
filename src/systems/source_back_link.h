// The one table of sender keys to windows behind the back links of the builder and the sestine window.
#pragma once

#include <string>

class App;

namespace ui {
class Form;
}

// Which window's back link asks: the builder's table has "Sistemi in Sestine", the sestine window's
// has "Crea il Tuo Sistema Ridotto" instead.
enum class BackLinkOwner { Builder, Sestine };

// The window whose title, between double-quote characters, is exactly `key`; nullptr for any other key.
ui::Form* SourceWindow(App& app, const std::string& key, BackLinkOwner owner);

// `title` between double-quote characters: the form of every sender key.
std::string SenderKey(const std::string& title);
