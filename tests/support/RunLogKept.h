#pragma once

#include <gtest/gtest.h>

// Fails the test during which the program's run log went missing. The log opens once, in the HOME
// of its first use, and stays there for the whole program: a test that opens it inside a
// temporary folder of its own and then removes that folder leaves every later test reading an
// empty log, far from the cause, and only when the tests run together.
class RunLogKept : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    bool told = false; // once: every test after the one that lost it would fail alike
};
