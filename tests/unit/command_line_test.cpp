#include "host/logic/command_line.h"

#include <string>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

const char* ModeName(StartMode mode) {
  switch (mode) {
    case StartMode::Settings:
      return "Settings";
    case StartMode::Viewer:
      return "Viewer";
    case StartMode::Preview:
      return "Preview";
    case StartMode::ChangePassword:
      return "ChangePassword";
    case StartMode::None:
      return "None";
  }
  return "?";
}

TEST(ModeOfArgumentText, OnlyTheFirstTwoCharactersCountInAnyCase) {
  struct Case {
    std::string argumentText;
    StartMode mode;
  };
  const Case cases[] = {
      {"", StartMode::Viewer},          {"/s", StartMode::Viewer},
      {"/S", StartMode::Viewer},        {"/sanything", StartMode::Viewer},
      {"/c", StartMode::Settings},      {"/C", StartMode::Settings},
      {"/c:1234", StartMode::Settings}, {"/p 1234", StartMode::Preview},
      {"/P1234", StartMode::Preview},   {"/a 5678", StartMode::ChangePassword},
      {"/X", StartMode::None},          {"-s", StartMode::None},
      {"s", StartMode::None},           {"/", StartMode::None},
      {" /s", StartMode::None},  // no trimming before the switch
      {" ", StartMode::None},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(ModeName(ModeOfArgumentText(c.argumentText)), ModeName(c.mode))
        << "argument text \"" << c.argumentText << "\"";
  }
}

TEST(ArgumentSwitch, IsTheFirstTwoCharactersUpperCased) {
  struct Case {
    std::string argumentText;
    std::string argumentSwitch;
  };
  const Case cases[] = {
      {"", "/S"},
      {"/s", "/S"},
      {"/sanything", "/S"},
      {"/c:1234", "/C"},
      {"/", "/"},
      {"ab", "AB"},
      {"/i", "/I"},        // ASCII: never a dotted capital I
      {"/\xFD", "/\xFD"},  // a byte above 127 stays as it is
      {std::string("\0s", 2), std::string("\0S", 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArgumentSwitch(c.argumentText), c.argumentSwitch) << c.argumentText;
  }
}

TEST(ModeOfSwitch, ComparesExactly) {
  EXPECT_EQ(ModeOfSwitch("/C"), StartMode::Settings);
  EXPECT_EQ(ModeOfSwitch("/S"), StartMode::Viewer);
  EXPECT_EQ(ModeOfSwitch("/P"), StartMode::Preview);
  EXPECT_EQ(ModeOfSwitch("/A"), StartMode::ChangePassword);
  for (const char* other : {"/s", "/S ", "/SS", "", "S", "/"}) {
    EXPECT_EQ(ModeOfSwitch(other), StartMode::None) << "\"" << other << "\"";
  }
}

TEST(ArgumentText, DropsTheProgramNameAndTheBlanksBehindIt) {
  struct Case {
    std::string commandLine;
    std::string argumentText;
  };
  const Case cases[] = {
      {R"("C:\Program Files\Tilvera\tilvera.scr" /p 1234)", "/p 1234"},
      {R"(C:\WINDOWS\tilvera.scr /s)", "/s"},
      {R"(C:\"Program Files"\tilvera.scr /c:1234)", "/c:1234"},
      {"tilvera.scr    /c:1234", "/c:1234"},
      {"tilvera.scr\t/s", "/s"},
      {"tilvera.scr /s  ", "/s  "},  // nothing trimmed at the end
      {"tilvera.scr /p  12 34", "/p  12 34"},
      {"  tilvera.scr /s", "/s"},
      {"tilvera.scr", ""},
      {"tilvera.scr   ", ""},
      {R"("C:\a b\tilvera.scr")", ""},
      {R"("C:\a b\tilvera.scr /s)", ""},  // no closing quote: all of it is the name
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArgumentText(c.commandLine), c.argumentText) << c.commandLine;
  }
}

TEST(HandleFromArgumentText, ReadsTheTextBehindTheSwitchLenientlyAndRoundsHalfEven) {
  struct Case {
    std::string argumentText;
    std::int32_t handle;
  };
  const Case cases[] = {
      {"/p 1234", 1234},
      {"/p1234", 1234},
      {"/p:1234", 0},
      {"/p 12 34", 1234},
      {"/p 1234xyz", 1234},
      {"/p", 0},
      {"/p 12.5", 12},
      {"/p 13.5", 14},
      {"/a 5678", 5678},
      {"/P 0.5", 0},
      {"/P 1.5", 2},
      {"/P -2.5", -2},
      {"/P -12", -12},
      {"/P &H1F", 31},
      {"/P 1.5E3", 1500},
      {"/P\t7\n", 7},
      {"", 0},
      {"/", 0},
      {"/pxyz", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandleFromArgumentText(c.argumentText), c.handle) << c.argumentText;
  }
}

TEST(HandleFromArgumentText, AValueOutsideTheSigned32BitRangeReadsZero) {
  struct Case {
    std::string argumentText;
    std::int32_t handle;
  };
  const Case cases[] = {
      {"/p 2147483647", 2147483647},
      {"/p -2147483648", -2147483647 - 1},
      {"/p 2147483648", 0},
      {"/p -2147483649", 0},
      {"/p 2147483647.4", 2147483647},
      {"/p 2147483647.5", 0},                 // rounds up to 2^31
      {"/p -2147483648.5", -2147483647 - 1},  // the even neighbour is in range
      {"/p 4294967296", 0},                   // never wrapped
      {"/p 4294968530", 0},                   // 2^32 + 1234
      {"/p &HFFFFFFFF", 0},                   // a magnitude, not -1
      {"/p 1e300", 0},
      {"/p 1e400", 0},
      {"/p -1e400", 0},
      {"/p " + std::string(400, '9'), 0},
      {"/p &H" + std::string(300, 'F'), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandleFromArgumentText(c.argumentText), c.handle) << c.argumentText.substr(0, 40);
  }
}

}  // namespace
}  // namespace tilvera
