// The reduced-system builder: the integral development of ten numbers and the reductions, alone and
// as the whole clicks of the window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "systems/reduced_system.h"
#include "systems/reduced_system_window.h"
#include "ui/testing/scripted_services.h"

namespace {

const reduced::SlotTexts kTen = {"03", "14", "15", "26", "35", "48", "52", "61", "67", "90"};

void BM_DevelopTenNumbers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(reduced::DevelopColumns(kTen));
}
BENCHMARK(BM_DevelopTenNumbers);

// Every filter over the 210 columns of ten numbers.
void BM_ReduceEveryFilter(benchmark::State& state) {
  const std::vector<std::string> columns = reduced::DevelopColumns(kTen);
  const reduced::ReductionFilter filters[] = {{1, 3, "", {}},   {2, 3, "", {}}, {3, 1, "0", {}},      {4, 300, "", {}},
                                              {5, 150, "", {}}, {6, 2, "", {}}, {7, 0, "", {2, 2, 2}}};
  for (auto _ : state) {
    for (const auto& f : filters) benchmark::DoNotOptimize(reduced::Reduce(columns, f));
  }
}
BENCHMARK(BM_ReduceEveryFilter);

// The window's clicks: ten numbers on the grid, 'Calcola', 'Conferma', a reduction and its 'Conferma'.
void BM_BuilderClicks(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  App app(services.services, std::filesystem::temp_directory_path());
  Tsistem& b = *app.sistem;
  for (auto _ : state) {
    b.Pulisci1->Click();
    for (int n : {3, 14, 15, 26, 35, 48, 52, 61, 67, 90}) b.GridButton(n)->Click();
    b.BitBtn1->Click();
    b.BitBtn3->Click();
    b.CheckBox[6]->SetChecked(true);
    b.ComboBox6->SetText("3");
    b.BitBtn2->Click();
    b.BitBtn3->Click();
    benchmark::DoNotOptimize(b.Edit14->Text());
  }
}
BENCHMARK(BM_BuilderClicks)->Unit(benchmark::kMillisecond);

}  // namespace
