// The table that maps an exam's format codes to its result window.
#include "entry/Dispatch.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* formType;
    const char* valueType;
    const char* window; // "" when no window serves the codes
};

const Case kCases[] = {
    // FormType H, by ValueType.
    {"H", "A", "frmAPTT"},
    {"H", "B", "frmStone"},
    {"H", "U", "frmUrinalysis"},
    {"H", "H", "frmHistopath"},
    {"H", "P", "frmBethesda"},
    {"H", "C", "frmCytology"},
    {"H", "W", "frmUrineWright"},
    {"H", "R", "frmABG"},
    {"H", "S", "frmStool"},
    {"H", "L", "frmBodyFluid"},
    {"H", "T", "frmFecalysis"},
    {"H", "E", "frmFecalysis"},
    {"H", "O", "frmFecalysis"},
    {"H", "F", "frmSemenAnalysis"},
    {"H", "2", "frmWithInterpretation"},
    {"H", "K", "frmGramStain"},
    {"H", "X", "frmNormalRange"},
    {"H", "Y", "frmANAPanel"},
    {"H", "Z", "frmExecutive"},
    {"H", "3", "frmPanel"},
    {"H", "4", "frmAfb"},
    {"H", "1", ""},
    {"H", "", ""},
    {"H", "u", ""},   // ValueType compared with its case
    {"H", "U ", ""},  // and without trimming
    {"H", "TE", ""},  // one code, not a set of letters
    // FormType H is never decided by the other table: H/D is no cut-off window.
    {"H", "D", ""},
    // FormType P, by ValueType.
    {"P", "5", "frmWithCutOff"},
    {"P", "D", "frmWithCutOff"},
    {"P", "I", "frmWithCutOff"},
    {"P", "2", "frmNVExams"},
    {"P", "3", "frmNVExams"},
    {"P", "6", "frmNVExams"},
    {"P", "1", "frmWithNormalValues"},
    {"P", "7", "frmWithNormalValues"},
    {"P", "8", "frmWithNormalValues"},
    {"P", "B", "frmWithNormalValues"},
    {"P", "9", ""},
    {"P", "4", ""},
    {"P", "", ""},
    // Any other FormType, by itself.
    {"D", "", "frmWithCutOff"},
    {"D", "Q", "frmWithCutOff"},
    {"J", "", "frmCS"},
    {"J", "1", "frmCS"},
    {"J", "zz", "frmCS"},
    {"2", "", "frmNVExams"},
    {"3", "", "frmNVExams"},
    {"6", "", "frmNVExams"},
    {"9", "", "frmNVExams"},
    {"4", "", "frmSpecificFormat"},
    {"1", "", "frmWithNormalValues"},
    {"7", "", "frmWithNormalValues"},
    {"8", "", "frmWithNormalValues"},
    {"B", "", "frmWithNormalValues"},
    {"5", "", "frmWithCutOff"},
    {"W", "", "frmWithCutOff"},
    {"I", "", "frmWithCutOff"},
    {"X", "1", "frmCrossmatching"},
    {"X", "2", "frmCrossmatching"},
    {"X", "X", ""},   // X never opens the normal-range window (that is H/X)
    {"X", "3", ""},
    {"X", "", ""},
    {"K", "", "frmMyCustom"},
    {"Q", "", ""},
    {"Z", "", ""},
    // Codes no row names.
    {"h", "U", ""},
    {"H ", "U", ""},
    {" H", "U", ""},
    {"p", "1", ""},
    {"j", "", ""},
    {"", "", ""},
    {"", "U", ""},
    {"C", "", ""},
    {"HH", "H", ""},
};

} // namespace

TEST(Dispatch, EveryRowOfTheTable)
{
    for (const Case& c : kCases)
        EXPECT_EQ(DispatchWindow(c.formType, c.valueType, 0), QString(c.window))
            << "FormType '" << c.formType << "' ValueType '" << c.valueType << "'";
}

TEST(Dispatch, TheLayoutIndexChoosesNoOtherWindow)
{
    // The immunohistochemistry score windows are not reached: H/H stays histopathology.
    for (int index : {0, 1, 12, 605, -1})
        EXPECT_EQ(DispatchWindow("H", "H", index), QString("frmHistopath")) << index;
}
