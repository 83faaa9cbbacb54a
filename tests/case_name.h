#pragma once
// Names the cases of a parameterised test after their row's `name`:
//   INSTANTIATE_TEST_SUITE_P(Group, Test, testing::Values(...), testcases::CaseName());

#include <gtest/gtest.h>

#include <string>

namespace testcases {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

}  // namespace testcases
