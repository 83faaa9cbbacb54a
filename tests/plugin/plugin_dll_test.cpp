// The built plug-in library, loaded the way the host loads it.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "plugin/exports.h"

namespace {

std::int32_t MEASURE_STDCALL NoImageService(std::int32_t, std::int32_t, std::int32_t,
                                            std::int32_t) {
  return 0;
}

class PluginDllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // MEASURE_DLL_PATH is a macro path; an ASSERT in SetUp ends the test, and the message carries
    // the Windows error code.
    dll_ = LoadLibraryA(MEASURE_DLL_PATH);
    ASSERT_NE(dll_, nullptr) << MEASURE_DLL_PATH << ": error " << GetLastError();
  }
  void TearDown() override {
    // Frees only a library that was actually loaded.
    if (dll_ != nullptr) {
      FreeLibrary(dll_);
    }
  }

  template <class Proc>
  Proc Find(LPCSTR nameOrOrdinal) const {
    // GetProcAddress returns a FARPROC; the cast through void* gives the requested pointer type.
    // The argument is either a name or an ordinal made with MAKEINTRESOURCEA.
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(dll_, nameOrOrdinal)));
  }

  HMODULE dll_ = nullptr;
};

TEST_F(PluginDllTest, ExportsTheEntryPointsByNameAndByOrdinal) {
  const char* const names[] = {"pi_initialize", "pi_activate", "pi_finalize"};
  // Ordinals 1 to 3 must give the same addresses as the names, in the order of names.
  for (WORD ordinal = 1; ordinal <= 3; ++ordinal) {
    const char* name = names[ordinal - 1];
    void* byName = Find<void*>(name);
    EXPECT_NE(byName, nullptr) << name;
    EXPECT_EQ(Find<void*>(MAKEINTRESOURCEA(ordinal)), byName) << name;
  }
  // No fourth ordinal is exported.
  EXPECT_EQ(Find<void*>(MAKEINTRESOURCEA(4)), nullptr);
  // The name is exported without the @16 suffix that a stdcall function with four 4-byte arguments
  // would carry.
  EXPECT_EQ(Find<void*>("pi_initialize@16"), nullptr);
}

TEST_F(PluginDllTest, InitializeWritesExactlyTheNameAndTheDescription) {
  const auto initialize = Find<plugin::InitializeProc>("pi_initialize");
  const auto activate = Find<plugin::ActivateProc>("pi_activate");
  const auto finalize = Find<plugin::FinalizeProc>("pi_finalize");
  ASSERT_NE(initialize, nullptr);

  std::array<char, 40> name;
  std::array<char, 40> description;
  // Both arrays are filled with '#' and handed over 4 bytes in, so any write before or after the
  // text changes a visible '#'.
  name.fill('#');
  description.fill('#');
  const HWND hostWindow = GetDesktopWindow();
  EXPECT_EQ(initialize(&NoImageService, name.data() + 4, description.data() + 4, hostWindow), 1);

  // 4 + 8 + 28 and 4 + 22 + 14 both come to the 40 bytes of each array.
  const std::string expectedName = "####" + std::string("Measure") + '\0' + std::string(28, '#');
  const std::string expectedDescription =
      "####" + std::string("Measure plugin (feet)") + '\0' + std::string(14, '#');
  EXPECT_EQ(std::string(name.data(), name.size()), expectedName);
  EXPECT_EQ(std::string(description.data(), description.size()), expectedDescription);

  // The calling order of a host session, and a second session after it.
  activate(0, 0);
  activate(1, 2);
  finalize(0);
  // A second initialize after finalize must still return 1 and write the same name.
  EXPECT_EQ(initialize(&NoImageService, name.data() + 4, description.data() + 4, nullptr), 1);
  EXPECT_EQ(std::string(name.data(), name.size()), expectedName);
}

}  // namespace
