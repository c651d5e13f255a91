// The shared start of the screen benchmark programs: an off-screen application without
// animations, then every benchmark the program declares.
//
//   int main(int argc, char** argv) { return RunViewBenchmarks(argc, argv); }
#pragma once

#include "components/Component.StyleBook.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

inline int RunViewBenchmarks(int& argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TStyleBook::SetIsAnimationsEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
