// The development of the largest built-in system (245 columns): the computation alone and the whole
// "Elabora" click of the sestine window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"
#include "ui/testing/scripted_services.h"

namespace {

constexpr int kLargest = 72;  // "13 numeri in 245 sestine"

// The texts are built once before the timed loop, so an iteration pays for the development alone
// and not for making its input.
void BM_SestineDevelopment(benchmark::State& state) {
  std::vector<std::string> texts;
  // p runs from 1 to 32 and gives "2", "4" and so on up to "64": 32 different texts, all within
  // 1..90.
  for (int p = 1; p <= 32; ++p) texts.push_back(std::to_string(p * 2));
  for (auto _ : state) benchmark::DoNotOptimize(systems::DevelopSestineSystem(kLargest, texts));
}
BENCHMARK(BM_SestineDevelopment)->Unit(benchmark::kMicrosecond);

void BM_SestineElaboraClick(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  auto app = std::make_unique<App>(services.services, std::filesystem::temp_directory_path());
  TForm60& sestine = *app->Form60;
  sestine.CheckBox1->SetChecked(false);
  sestine.SystemButton(kLargest)->Click();
  // The fields count from 1. The thirteen texts run from "6" to "78" in steps of six, so no number
  // comes twice and none passes 90.
  for (int i = 1; i <= 13; ++i) sestine.NumberEdit(i)->SetText(std::to_string(i * 6));
  for (auto _ : state) {
    sestine.SpeedButton49->Click();
    // The click hands nothing back to the bench, so the memo's line count is read as its visible
    // result; that small read is timed too.
    benchmark::DoNotOptimize(sestine.Memo1->Lines.Count());
  }
}
BENCHMARK(BM_SestineElaboraClick)->Unit(benchmark::kMicrosecond);

}  // namespace
