// The cases a build registers beside those of every build: the standard build
// (hsp_test) takes cases_plug_in_form.cpp, the wide one (hsp_test_wide)
// cases_script_form.cpp, as tests/CMakeLists.txt lists them.
#pragma once

#include <gtest/gtest.h>

// Registers the build's cases that apply to this run's setups (main calls it
// once the setups are known).
void register_build_cases();

// The wide build's calendar cases that apply to some runtimes only
// (cases_calendar.cpp); its register_build_cases calls it.
void register_calendar_cases();

// The wide build's planner cases that apply to some runtimes only
// (cases_planner.cpp); register_calendar_cases calls it.
void register_planner_cases();

// The cases of what the shipped texts say, done as they say it
// (cases_texts.cpp): every build's register_build_cases calls it.
void register_text_cases();

// Registers the case Case (a testing::Test) as Host.name.
template <class Case>
void register_case(const char* name) {
    testing::RegisterTest("Host", name, nullptr, nullptr, __FILE__, __LINE__, []() -> testing::Test* { return new Case; });
}
