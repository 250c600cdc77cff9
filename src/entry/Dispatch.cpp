#include "entry/Dispatch.h"

#include <QStringList>
#include <array>

namespace {

// One row of the table. An empty ValueType list matches any ValueType; an empty window name
// stops the search: the codes are known but no window serves them.
struct Route {
    const char* formType;
    QStringList valueTypes;
    const char* window;
};

// FormType "H" and "P" are decided by the ValueType; any other FormType by itself ("X" also
// by its ValueType).
//
// frmERAPRA and frmCerb have no route. The original held a second row for H/H that chose them
// by layout index (12, 605), but the first H/H row always won, so it never applied; keeping it
// would only pretend to reach them.
//
// Q, Z and X with a ValueType other than 1 or 2 are named by the table without a window: they
// are answered like every other code without one ("Exam not yet formatted.").
const std::array kRoutes = {
    Route{"H", {"A"}, "frmAPTT"},
    Route{"H", {"B"}, "frmStone"},
    Route{"H", {"U"}, "frmUrinalysis"},
    Route{"H", {"H"}, "frmHistopath"},
    Route{"H", {"P"}, "frmBethesda"},
    Route{"H", {"C"}, "frmCytology"},
    Route{"H", {"W"}, "frmUrineWright"},
    Route{"H", {"R"}, "frmABG"},
    Route{"H", {"S"}, "frmStool"},
    Route{"H", {"L"}, "frmBodyFluid"},
    Route{"H", {"T", "E", "O"}, "frmFecalysis"},
    Route{"H", {"F"}, "frmSemenAnalysis"},
    Route{"H", {"2"}, "frmWithInterpretation"},
    Route{"H", {"K"}, "frmGramStain"},
    Route{"H", {"X"}, "frmNormalRange"},
    Route{"H", {"Y"}, "frmANAPanel"},
    Route{"H", {"Z"}, "frmExecutive"},
    Route{"H", {"3"}, "frmPanel"},
    Route{"H", {"4"}, "frmAfb"},
    Route{"H", {}, ""},

    Route{"P", {"5", "D", "I"}, "frmWithCutOff"},
    Route{"P", {"2", "3", "6"}, "frmNVExams"},
    Route{"P", {"1", "7", "8", "B"}, "frmWithNormalValues"},
    Route{"P", {}, ""},

    Route{"D", {}, "frmWithCutOff"},
    Route{"J", {}, "frmCS"},
    Route{"2", {}, "frmNVExams"},
    Route{"3", {}, "frmNVExams"},
    Route{"6", {}, "frmNVExams"},
    Route{"9", {}, "frmNVExams"},
    Route{"4", {}, "frmSpecificFormat"},
    Route{"1", {}, "frmWithNormalValues"},
    Route{"7", {}, "frmWithNormalValues"},
    Route{"8", {}, "frmWithNormalValues"},
    Route{"B", {}, "frmWithNormalValues"},
    Route{"5", {}, "frmWithCutOff"},
    Route{"W", {}, "frmWithCutOff"},
    Route{"I", {}, "frmWithCutOff"},
    Route{"X", {"1", "2"}, "frmCrossmatching"},
    Route{"X", {}, ""},
    Route{"K", {}, "frmMyCustom"},
    Route{"Q", {}, ""},
    Route{"Z", {}, ""},
};

} // namespace

QString DispatchWindow(const QString& FormType, const QString& ValueType, int /*intResult*/)
{
    for (const Route& r : kRoutes) {
        if (FormType != QLatin1String(r.formType))
            continue;
        if (!r.valueTypes.isEmpty() && !r.valueTypes.contains(ValueType, Qt::CaseSensitive))
            continue;
        return QString::fromLatin1(r.window);
    }
    return {};
}
