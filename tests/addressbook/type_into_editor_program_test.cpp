// The type_into_editor program as the tests outside it run it: the editor of layout 7002 for a
// class, a database of a date order, UTF-8 typed key by key, then Tab.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace {

struct ProgramCase {
  const char* arguments;
  const char* output;
};

class TypeIntoEditor : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(TypeIntoEditor, PrintsTextMessageAlertAndBeeps) {
  std::string output;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("type_into_editor").string() + " " +
                                        GetParam().arguments,
                                    &output),
            0);
  // Standard error comes along; the sanitizers' build adds its report of suppressions after
  // the program's four lines.
  const size_t end = output.find("\nbeeps ");
  ASSERT_NE(end, std::string::npos) << output;
  output.resize(output.find('\n', end + 1) + 1);
  EXPECT_EQ(output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TypeIntoEditor,
    ::testing::Values(
        ProgramCase{"QWZE 0 123456789", "text 12345-6789\nmessage TbNx\nalert 0\nbeeps 0\n"},
        ProgramCase{"QWZE 0 123456", "text 123456\nmessage TbNt\nalert 5\nbeeps 0\n"},
        ProgramCase{"QWZE 1 'SW1A 1AA'", "text SW1A 1AA\nmessage TbNx\nalert 0\nbeeps 0\n"},
        ProgramCase{"QWSE 0 AA", "text AA\nmessage TbNt\nalert 6\nbeeps 0\n"},
        ProgramCase{"QWDE 0 02/29/2000", "text 02/29/2000\nmessage TbNx\nalert 0\nbeeps 0\n"},
        ProgramCase{"QWDE 1 02/29/2001", "text 02/29/2001\nmessage TbNt\nalert 4\nbeeps 0\n"},
        ProgramCase{"QWNE 0 '(0)1-x'", "text (0)1-\nmessage TbNx\nalert 0\nbeeps 1\n"},
        ProgramCase{"QWED 0 Müller", "text Müller\nmessage TbNx\nalert 0\nbeeps 0\n"}));

}  // namespace
