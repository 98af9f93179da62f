// The four block trend result windows.
#pragma once

#include "ui/ui.h"

class App;

class TForm11 : public ui::Form {
 public:
  explicit TForm11(App& app);

 private:
  App& app_;
};

class TForm12 : public ui::Form {
 public:
  explicit TForm12(App& app);

 private:
  App& app_;
};

class TForm13 : public ui::Form {
 public:
  explicit TForm13(App& app);

 private:
  App& app_;
};

class TForm14 : public ui::Form {
 public:
  explicit TForm14(App& app);

 private:
  App& app_;
};
