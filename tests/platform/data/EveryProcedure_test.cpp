// Every procedure under database/procedures, called with demo values on both engines: each
// loads on the server, runs, and answers there as it does on the embedded database.
#include "DataFixture.h"

#include "platform/data/SqlText.h"
#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

// Runs one fixed list of procedure calls against two databases built from the same sources, one
// embedded and one on the PostgreSQL server, and compares the answers cell by cell. The helper
// functions build the long positional argument lists, and calls() puts them in an order where
// writes come before the reads that should see them. The test makes each call on the embedded
// database first and then on the server, so both go through the same changes in step. No expected
// answers are written down: the embedded result is what the server's is measured against. At the
// end, the names called are checked against the procedure files on disk.
struct Call {
    const char* procedure;
    rt::VariantList args;
};

// Fixed moments, so that both engines store the same value and the comparison can be exact. Calls
// that pass moments as text use the same times, written 12/27/2026 09:15 AM and 09:20 AM.
const rt::Date kSubmitted = rt::Date::fromParts(2026, 12, 27, 9, 15, 0);
const rt::Date kLogged = rt::Date::fromParts(2026, 12, 27, 9, 20, 0);

// A request and `n` texts after it.
// A pathology save: the save mode 0, the request, then texts, the moments at the given places.
rt::VariantList pathology(const QString& request, const std::vector<int>& moments, int count)
{
    // The first two positions are filled here, which is why the loop starts at 2: i is the
    // zero-based position of the argument being added. The list ends up with count + 1 entries.
    rt::VariantList v{0, request};
    // For the histopathology call, moments {8, 13, 14} and count 21 give 22 arguments: a date text
    // at positions 8, 13 and 14, and texts such as "t2 | x" at the others. The number in each text
    // shows its position, so a value that lands in the wrong column on one engine is easy to
    // trace. A position above count in moments would have no effect.
    for (int i = 2; i <= count; ++i)
        v.push_back(std::find(moments.begin(), moments.end(), i) != moments.end() ? QStringLiteral("12/27/2026 09:15 AM")
                                                                                   : QStringLiteral("t%1 | x").arg(i));
    return v;
}

rt::VariantList texts(const QString& request, int n)
{
    // The request comes first and n counts the texts after it, so the call gets n + 1 arguments.
    // The gram stain save with n = 12 passes 13, as many as the second gram stain call, which is
    // written out in full.
    rt::VariantList v{request};
    // Numbered from 1, so t1 is the second argument. The texts differ from one another, which lets
    // a swapped pair of columns show up when the engines are compared.
    for (int i = 1; i <= n; ++i)
        v.push_back(QStringLiteral("t%1").arg(i));
    return v;
}

// A bacteriology grid row of LAB-2501 (family 2) with its S tick, the report fields after it.
rt::VariantList micro(const QString& rowKey, const QString& tick)
{
    // Ten arguments are fixed here. Only the row key and the tick vary between the two calls that
    // use this helper: one passes the single character U+00FC as its tick, which also takes a
    // non-ASCII character through both engines, and the other passes an empty text.
    rt::VariantList v{QStringLiteral("LAB-2501"), rowKey, QStringLiteral("0310"), QStringLiteral("S. pneumoniae"), tick,
                      QString(), QString(), QStringLiteral("2"), QStringLiteral("035"), QStringLiteral("0")};
    // Here i is the one-based position: after the ten values above, t11 is the eleventh argument
    // and t21 the last, 21 in all. Adding a fixed value above means moving the start of this loop
    // too.
    for (int i = 11; i <= 21; ++i)
        v.push_back(QStringLiteral("t%1").arg(i));
    return v;
}

// A later body fluid save of LAB-2151: the moments, the sample number, 28 texts, remarks, method.
rt::VariantList bodyFluid()
{
    // The leading 1 marks a save over an existing result. Calls described as a first save, such as
    // the urinalysis one, pass 0 in the same place.
    rt::VariantList v{1, QStringLiteral("LAB-2151"), QStringLiteral("12/23/2026 08:05 AM"), QStringLiteral("12/23/2026 08:10 AM"),
                      QStringLiteral("S26-2151")};
    // Five values precede these 28 and three follow, which makes 36 arguments.
    for (int i = 1; i <= 28; ++i)
        v.push_back(QStringLiteral("bf%1").arg(i));
    // The apostrophe is there on purpose: it would end a string literal early if an argument were
    // pasted into the SQL text. Several other calls carry one for the same reason, such as "it's
    // oxalate" in the stone analysis.
    v.push_back(QStringLiteral("it's an exudate"));
    v.push_back(QStringLiteral("Manual chamber count"));
    v.push_back(QStringLiteral("12/23/2026 10:30 AM"));
    return v;
}

// In order: reads after the writes they should see.
std::vector<Call> calls()
{
    // A default-constructed QString used as a filler in the lists below. It is passed as a text
    // and not as an explicit rt::Variant::null(), so a procedure receives whatever Variant makes
    // of such a string.
    const QString none;
    // Arguments are matched by position alone, so the 33 entries must keep their order and number.
    // The request LAB-0001L and the charge CHG-26-7001 written here are the ones that
    // Lab_CheckReagents is given right after this call.
    rt::VariantList stockCard{QStringLiteral("L"), QStringLiteral("MRG001"), QStringLiteral("LAB-0001L"),
                              QStringLiteral("IT-GOD-01"), kLogged, QStringLiteral("C6"), QStringLiteral("CHG-26-7001"),
                              1.0, 0.0, 12.5, QStringLiteral("E1001"), none, none, none, QStringLiteral("E1001"),
                              QStringLiteral("LAB"), QStringLiteral("LAB"), none, none, none, none, 0, 0, none, 0, none,
                              none, none, 0, 0, none, none, none};
    // The figures agree with each other through the factor 88.4 near the middle: 1.1 x 88.4 =
    // 97.24, passed as 97.2, and the limits 0.6 and 1.2 become 53 and 106. Keep them in step when
    // changing one. There are 24 arguments, with the moments given as text.
    rt::VariantList numeric{QStringLiteral("LAB-0009"), QStringLiteral("CH002"), QStringLiteral("1.1"), QStringLiteral("0.6 - 1.2"),
                            QStringLiteral("mg/dL"), QStringLiteral("0.6"), QStringLiteral("1.2"), QStringLiteral("97.2"),
                            QStringLiteral("53 - 106"), QStringLiteral("umol/L"), QStringLiteral("53"), QStringLiteral("106"),
                            QStringLiteral("88.4"), QStringLiteral("P"), 1, QStringLiteral("S26-0909"), QStringLiteral("fasting"),
                            QStringLiteral("12/27/2026 09:15 AM"), QStringLiteral("12/27/2026 09:20 AM"), none,
                            QStringLiteral("E1001"), QStringLiteral("N"), QStringLiteral("Jaffe"), QStringLiteral("12/27/2026 10:00 AM")};
    // The value 6.2 lies above the range of 3.5 to 5.1 given before it. The same procedure is
    // called again for LAB-0804 with its 26 arguments written in place, so a change to its
    // parameters has to be made in both lists. Unlike the list above, this one passes its moments
    // as rt::Date values.
    rt::VariantList entry{QStringLiteral("LAB-0604"), QStringLiteral("3.5"), QStringLiteral("5.1"), QStringLiteral("Potassium"),
                          QStringLiteral("6.2"), QStringLiteral("6.2"), none, none, none, none, none, none, none,
                          QStringLiteral("hemolysed"), QStringLiteral("S26-0604"), kSubmitted, kLogged, none, 1,
                          QStringLiteral("CH004"), none, none, none, 0, QStringLiteral("ISE"), kLogged};
    // Four leading values, 30 boxes and four closing values make 38 arguments.
    rt::VariantList widal{QStringLiteral("LAB-0806"), QStringLiteral("12/27/2026 09:15 AM"), QStringLiteral("12/27/2026 09:20 AM"),
                          QStringLiteral("S26-0806")};
    // Every fourth box gets a plus, which is boxes 4, 8, 12 and so on up to 28: seven filled and
    // 23 empty. The mixture sends both filled and empty boxes through the save, and the uneven
    // pattern shows a shift by one column.
    for (int i = 1; i <= 30; ++i)
        widal.push_back(i % 4 == 0 ? QStringLiteral("+") : QString());
    widal.insert(widal.end(), {QStringLiteral("Slide"), QStringLiteral("repeat"), QStringLiteral("Slide"),
                               QStringLiteral("12/27/2026 10:00 AM")});
    // A first save, as the leading 0 says. The list is read back through Lab_GetResultHcodes with
    // the same request, so the request number has to stay the same in both calls.
    rt::VariantList abg{0, QStringLiteral("LAB-1801"), QStringLiteral("12/27/2026 07:50 AM"), QStringLiteral("12/27/2026 08:20 AM"),
                        QStringLiteral("S26-1801")};
    // Counts from 0, so the texts run from "box 0" to "box 22". With the five values before and
    // the three after, the procedure gets 31 arguments.
    for (int i = 0; i < 23; ++i)
        abg.push_back(QStringLiteral("box %1").arg(i));
    // The closing date and time are two separate texts here, whereas the moments at the front of
    // the list hold both in one.
    abg.insert(abg.end(), {QStringLiteral("on room air"), QStringLiteral("12/27/2026"), QStringLiteral("08:25:10 AM")});
    // Complete as written, with 13 arguments, so it can be const where the neighbouring lists are
    // extended by loops. The three counts 60, 32 and 8 add up to 100. The leading 1 makes it a
    // save over an existing result.
    const rt::VariantList urineWright{1, QStringLiteral("LAB-1804"), QStringLiteral("12/23/2026 09:15 AM"),
                                      QStringLiteral("12/23/2026 09:30 AM"), QStringLiteral("S26-1804"), QStringLiteral("Amber"),
                                      QStringLiteral("Cloudy"), QStringLiteral("60"), QStringLiteral("32"), QStringLiteral("8"),
                                      QStringLiteral("12/23/2026"), QStringLiteral("10:25:00 AM"), QStringLiteral("few casts")};
    rt::VariantList normalRange{QStringLiteral("LAB-1712")};
    // Gives 1.1 for i = 1 and 1.22 for i = 22, while the tenth value is the whole number 3. All of
    // them are passed as texts, so "1.2" and "1.20" remain different values as far as the
    // arguments go. With the request in front there are 23 arguments.
    for (int i = 1; i <= 22; ++i)
        normalRange.push_back(i == 10 ? QStringLiteral("3") : QStringLiteral("1.%1").arg(i));
    rt::VariantList ana{QStringLiteral("LAB-1720")};
    // Fifteen numbered texts after the request, 16 arguments in all; the read of LAB-1720 further
    // down returns what was saved from them.
    for (int i = 1; i <= 15; ++i)
        ana.push_back(QStringLiteral("value %1").arg(i));
    // The same frame as the body fluid save: the mode, the request, two moments and the sample
    // number come before the findings.
    rt::VariantList stool{1, QStringLiteral("LAB-2001"), QStringLiteral("12/26/2026 08:10 AM"), QStringLiteral("12/26/2026 09:40 AM"),
                          QStringLiteral("S26-2001")};
    // Findings 1 to 28 follow the five values above, and with the three closing ones the count
    // reaches 36.
    for (int i = 1; i <= 28; ++i)
        stool.push_back(QStringLiteral("finding %1").arg(i));
    stool.insert(stool.end(), {QStringLiteral("12/26/2026"), QStringLiteral("09:45:00 AM"), QStringLiteral("no ova seen")});
    // The order is part of the test. A save must stand before the read that should see it, and a
    // read placed ahead of a save, as with the urinalysis reference ranges, records the state
    // before it. Spellings vary deliberately: some names carry LABORATORY.. or Inventory.dbo. in
    // front, others differ in case, and one read asks for "lab-0009 " in lower case with a
    // trailing blank. Some procedures are called more than once so that different argument values
    // are tried. When adding a call, check which requests later entries rely on.
    return {
        {"Lab_Get_PatientInformation", {QStringLiteral("LAB-0001")}},
        {"LABORATORY..Lab_FormMaker_GetResult", {QStringLiteral("LAB-0001")}},
        {"Lab_FormMaker_FillReagentValues", {QStringLiteral("LAB-0009"), QStringLiteral("0")}},
        {"Lab_FormMaker_FillInstrumentValues", {QStringLiteral("LAB-0009"), QStringLiteral("VITROS"), QStringLiteral("0")}},
        {"Lab_FormMaker_SaveResultWithNormalValues", numeric},
        {"Lab_FormMaker_GetResult_ReagentValues", {QStringLiteral("LAB-0009")}},
        {"Lab_FormMaker_GetResult", {QStringLiteral("lab-0009 ")}},
        {"Lab_Report_ResultWithNormalValues", {QStringLiteral("LAB-0009"), none}},
        {"Lab_BF_GetAgeNValues", {QStringLiteral("CH002"), none}},
        {"Lab_BF_GetAgeNValues", {QStringLiteral("CH002"), QStringLiteral("1")}},
        {"Lab_BF_GetReagentNValues", {QStringLiteral("CH001"), QStringLiteral("RG001")}},
        {"Lab_BF_SearchReagentNValues", {QStringLiteral("CH001")}},
        {"Inventory.dbo.Drug_AddStockCard", stockCard},
        {"Lab_CheckReagents", {QStringLiteral("CHG-26-7001"), QStringLiteral("LAB-0001L")}},
        {"Count_VitrosResult", {QStringLiteral("S26-0109U"), none}},
        {"Count_VitrosResult", {QStringLiteral("S26-0109U"), QStringLiteral("Crea")}},
        {"get_Vitros_result_per_exam", {QStringLiteral("S26-0109U"), QStringLiteral("Crea")}},
        {"Lab_getInstrumentResult", {QStringLiteral("S26-0109S"), QStringLiteral("LAB-0009"), QStringLiteral("0")}},
        {"LAB_Save_VerifyResults", {QStringLiteral("LAB-0009"), QStringLiteral("E1002")}},
        {"Lab_GetAgeCode", {QStringLiteral("P")}},
        {"Lab_GetReagentCode", {QStringLiteral("P")}},
        {"Lab_GetDefaultPatho", {QStringLiteral("LAB-0001")}},
        {"Lab_UpdateMedTech", {QStringLiteral("LAB-0009"), QStringLiteral("E1001"), QStringLiteral("Paolo Mendoza, MD")}},
        {"Lab_GetSelectedMedtech", {QStringLiteral("LAB-0009")}},
        {"Lab_GetSelectedMedtech_New", {QStringLiteral("e1001")}},
        {"Lab_UpdateVerified", {QStringLiteral("LAB-0009"), QStringLiteral("E1001"), QStringLiteral("E1002"), QStringLiteral("Paolo Mendoza, MD")}},
        {"Lab_GetVerifiedMedtech", {QStringLiteral("LAB-0009")}},
        {"Lab_GetVerifiedMedtech_new", {QStringLiteral("E1002")}},
        {"Lab_Inv_RetrieveReagent_PerExam", {QStringLiteral("3"), QStringLiteral("CH001"), none, none}},
        {"Lab_Inv_RetrieveReagent_PerExam", {QStringLiteral("1"), QStringLiteral("CH001"), none, QStringLiteral("RG001")}},
        {"Lab_ResultEntryDLL_SaveToLogbook", {QStringLiteral("LAB-0604"), none, QStringLiteral("E1001"), kSubmitted, kLogged,
                                              QStringLiteral("S26-0604")}},
        {"Lab_ResultEntryDLL_SaveIndividualResultEntries", entry},
        {"Lab_FormMaker_GetResult", {QStringLiteral("LAB-0604")}},
        {"Lab_SearchDoctor", {QStringLiteral("1"), QStringLiteral("m")}},
        {"Lab_SearchDoctor", {QStringLiteral("2"), none}},
        {"Lab_SearchMedTech", {QStringLiteral("s")}},
        {"sp_listsearchmedtech", {0, QStringLiteral("b")}},
        {"sp_listsearchmedtech", {1, QStringLiteral("e1003")}},
        {"fn_LabIsAgeNValueFormat", {QStringLiteral("CH002")}},
        {"fn_LabIsReagentNValueFormat", {QStringLiteral("CH001")}},
        {"fn_LabIsReagentNValueFormat", {QStringLiteral("CH002")}},
        // The cut-off window: a grid of two requests, the threshold lookup, the short form, Widal.
        {"Lab_FormMaker_FillExams", {QStringLiteral("LAB-0801"), QStringLiteral("0")}},
        {"Lab_FormMaker_ThresholdValue", {QStringLiteral("LAB-0803"), QStringLiteral("0"), QStringLiteral("LAB-0803"),
                                          QStringLiteral("SE012")}},
        {"Laboratory..Lab_SaveWithCutOff", {QStringLiteral("S26-0801"), kSubmitted, kLogged, QStringLiteral("LAB-0802"),
                                            QStringLiteral("SE011"), QStringLiteral("5"), QStringLiteral("Anti-HCV"),
                                            QStringLiteral("3.80"), QStringLiteral("REACTIVE"), QStringLiteral("1.00"),
                                            QStringLiteral("repeat"), 2, QStringLiteral("CLIA"), kLogged}},
        {"LABORATORY..Lab_GetResultWithCutOff", {QStringLiteral("LAB-0801")}},
        {"Lab_ResultEntryDLL_SaveIndividualResultEntries",
         {QStringLiteral("LAB-0804"), none, none, QStringLiteral("IU/mL"), none, QStringLiteral("12"), none, none, none, none,
          none, none, none, QStringLiteral("lipaemic"), QStringLiteral("S26-0804"), kSubmitted, kLogged, none, 1,
          QStringLiteral("RF"), QStringLiteral("borderline"), QStringLiteral("Latex"), kLogged, 3, QStringLiteral("Latex"),
          kLogged}},
        {"LABORATORY..Lab_FormMaker_GetResult_ShortForm", {QStringLiteral("LAB-0804"), QStringLiteral("0")}},
        {"Lab_Save_Widal", widal},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-0806")}},
        {"LABORATORY..lab_getresulthcodes", {QStringLiteral("LAB-0807")}},
        // The custom window: single, and the batch of one order, saved and read back.
        {"Lab_GetResultExamFormats", {QStringLiteral("CHG-26-7902"), QStringLiteral("K")}},
        {"Lab_Get_HCValues", {QStringLiteral("CU003")}},
        {"Lab_Get_HCValuesBatch", {QStringLiteral("CU001"), QStringLiteral("CU002"), QStringLiteral("CU003"), QStringLiteral(" ")}},
        {"Lab_SaveResultCustom", {QStringLiteral("LAB-0902"), QStringLiteral("CU001"), QStringLiteral("Opiates"),
                                  QStringLiteral("NEGATIVE"), QStringLiteral("NEGATIVE"), QStringLiteral("3"), none,
                                  QStringLiteral("ok"), QStringLiteral("S26-0902"), QStringLiteral("12/27/2026 09:15 AM"),
                                  QStringLiteral("12/27/2026 10:00 AM")}},
        {"Lab_GetResultCustom", {QStringLiteral("LAB-0902")}},
        {"Lab_GetResultCustomBatch", {QStringLiteral("LAB-0902"), QStringLiteral("LAB-0903"), QStringLiteral("LAB-0904"), none}},
        {"Lab_Report_CustomRows", {QStringLiteral("LAB-0903")}},
        // The normal-range window and the ANA panel.
        {"LAB_Save_ResultNormalRange", normalRange},
        {"Lab_GetResultNormalRange", {QStringLiteral("LAB-1712")}},
        {"LAB_Save_ANAPanel", ana},
        {"Lab_GetResultANAPanel", {QStringLiteral("LAB-1720")}},
        // The package and panel windows.
        {"sp_Search_ExecutivePanel", {QStringLiteral("276")}},
        {"sp_Search_OtherPanel", {QStringLiteral("589")}},
        {"BUILD_FILE..global_SearchLABExam", {QStringLiteral("276"), QStringLiteral("1")}},
        {"LAB_Save_ResultExecutivePanel", {QStringLiteral("LAB-0451"), QStringLiteral("275"), QStringLiteral("FBS"),
                                           QStringLiteral("5.1"), QStringLiteral("92"), QStringLiteral("fasting")}},
        {"Lab_GetResultExecutivePanel", {QStringLiteral("LAB-0451"), QStringLiteral("275")}},
        {"Lab_Save_ResultExecutiveCBC", texts(QStringLiteral("LAB-0451"), 16)},
        {"Lab_GetResultExecutiveCBC", {QStringLiteral("LAB-0451")}},
        {"LAB_Save_ResultExecutiveUrine", texts(QStringLiteral("LAB-0451"), 21)},
        {"Lab_GetResultExecutiveUrine", {QStringLiteral("LAB-0451")}},
        {"LAB_Save_ResultExecutiveStool", texts(QStringLiteral("LAB-0451"), 15)},
        {"Lab_GetResultExecutiveStool", {QStringLiteral("LAB-0451")}},
        {"LAB_Save_ResultOtherPanel", {QStringLiteral("LAB-0455"), QStringLiteral("284"), QStringLiteral("TSH"),
                                       QStringLiteral("2.4")}},
        {"Lab_GetResultOtherPanel", {QStringLiteral("LAB-0455"), QStringLiteral("284")}},
        {"Lab_Save_ResultPanelCBC", texts(QStringLiteral("LAB-0457"), 21)},
        // The pick lists, the blood gas and the urine Wright stain windows.
        {"LABORATORY..Lab_Load_UrinalysisValues", {QStringLiteral("0"), QStringLiteral("0")}},
        {"LABORATORY..Lab_Load_UrinalysisValues", {QStringLiteral("1"), QStringLiteral("1")}},
        {"LABORATORY..Lab_Load_FecalysisValues", {QStringLiteral("0"), QStringLiteral("0")}},
        {"LABORATORY..Lab_Load_SemenResulResultValues", {QStringLiteral("0"), QStringLiteral("3")}},
        {"LABORATORY..Lab_Load_StoneValues", {QStringLiteral("0"), QStringLiteral("0")}},
        {"LABORATORY..Lab_Load_CrossmatchingValues", {QStringLiteral("1"), QStringLiteral("2")}},
        {"Lab_Load_ABGValues", {QStringLiteral("1"), QStringLiteral("17"), QString()}},
        {"Lab_Load_ABGValues", {QStringLiteral("1"), QStringLiteral("21"), QString()}},
        {"Laboratory..Lab_Save_ABG", abg},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-1801")}},
        {"Laboratory..Lab_Save_UrineWright", urineWright},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-1804")}},
        {"Lab_Get_CSCodes", {QStringLiteral("LAB-2202"), QStringLiteral("N")}},
        {"Lab_Get_CSCodes", {QStringLiteral("LAB-2202"), QStringLiteral("Y")}},
        {"Lab_Get_CSResults", {QStringLiteral("LAB-2202")}},
        {"Lab_Delete_CSCodes", {QStringLiteral("LAB-2202")}},
        {"Lab_Save_CSCodes", {QStringLiteral("LAB-2202"), QStringLiteral("GEN"), QStringLiteral("R*"), QStringLiteral("2"),
                              QStringLiteral("11")}},
        {"Lab_Save_CSCodes", {QStringLiteral("LAB-2202"), QStringLiteral("AMK"), QStringLiteral("S"), QStringLiteral("1"),
                              QStringLiteral("")}},
        {"Lab_Save_CSResult", {QStringLiteral("1"), QStringLiteral("LAB-2202"), QStringLiteral("12/27/2026 10:00 AM"),
                               QStringLiteral("Wound swab"), QStringLiteral("Heavy growth"), QStringLiteral("12/26/2026"),
                               none, QStringLiteral("header remark"), QStringLiteral("tab remark"), QStringLiteral("S26-2202"),
                               kSubmitted, kLogged, QStringLiteral("10^5"), QStringLiteral("S. aureus"), none, none, none,
                               QStringLiteral("Disk diffusion"), QStringLiteral("12/27/2026 10:00 AM")}},
        {"Lab_Get_CSResults", {QStringLiteral("LAB-2202")}},
        {"Lab_Report_CSAntibiotic", {QStringLiteral("LAB-2202")}},
        // The anatomic-pathology windows: each save, then its read back; a kind outside the list.
        {"Lab_Save_Histopath", pathology(QStringLiteral("LAB-2301"), {8, 13, 14}, 21)},
        {"Lab_GetResultFromTable", {QStringLiteral("H"), QStringLiteral("LAB-2301")}},
        {"Lab_Save_Cytology", pathology(QStringLiteral("LAB-2303"), {10, 15, 16}, 20)},
        {"Lab_GetResultFromTable", {QStringLiteral("h"), QStringLiteral("LAB-2303")}},
        {"Lab_GetResultFromTable", {QStringLiteral("tbLabResultPathology"), QStringLiteral("LAB-2302")}},
        {"Lab_Save_Papsmear", pathology(QStringLiteral("LAB-2305"), {9}, 16)},
        {"Lab_GetResultPapsmear", {QStringLiteral("LAB-2306")}},
        {"Lab_Save_Conforme", {QStringLiteral("LAB-2305"), QStringLiteral("1"), QStringLiteral("0"),
                               QStringLiteral("Fiona C. O'Neill, M.D.")}},
        {"Lab_Get_Conforme", {QStringLiteral("LAB-2305")}},
        {"Lab_Save_WithInterpretation", {QStringLiteral("LAB-2307"), QStringLiteral("12/27/2026 10:30 AM"),
                                         QStringLiteral("12/27/2026 11:00 AM"), QStringLiteral("FN26-0010"),
                                         QStringLiteral("Colloid | cells"), QString(), QStringLiteral("Legend"),
                                         QStringLiteral("Benign"), QStringLiteral("Left lobe"), QStringLiteral("Aspirate")}},
        {"Lab_GetResultWithInterpretation", {QStringLiteral("LAB-2307")}},
        {"Lab_BF_GetInterpretation", {QStringLiteral("FN001")}},
        {"Lab_GetConformeDoctor", {QStringLiteral("D005")}},
        // The immunohistochemistry windows: a first save, one over it, the read back.
        {"LAB_Save_ResultHistopath", {QStringLiteral("LAB-2400"), QStringLiteral("IH26-0040"), QStringLiteral("12/27/2026 08:30 AM"),
                                      QStringLiteral("12/27/2026 10:00 AM"), QStringLiteral("12/27/2026 10:30 AM"),
                                      QStringLiteral("12/27/2026 08:40 AM"), QStringLiteral("Breast, left"),
                                      QStringLiteral("POSITIVE"), QStringLiteral("NEGATIVE"), QStringLiteral("45"),
                                      QStringLiteral("NO STAINING"), QStringLiteral("3"), QString(), QStringLiteral("S26-1"),
                                      QStringLiteral("Breast"), QString(), QStringLiteral("Paolo R.  Mendoza, M.D.")}},
        {"LAB_Save_ResultHistopath", {QStringLiteral("LAB-2401"), QStringLiteral("IH26-0031"), QStringLiteral("12/20/2026 09:30 AM"),
                                      QStringLiteral("12/21/2026 03:00 PM"), QStringLiteral("12/21/2026 04:00 PM"),
                                      QStringLiteral("12/21/2026 03:10 PM"), QString(), QStringLiteral("NEGATIVE"),
                                      QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                      QString()}},
        {"Lab_GetResultHistopath", {QStringLiteral("LAB-2400")}},
        {"Lab_GetResultHistopath", {QStringLiteral("LAB-2401")}},
        // The urinalysis reference ranges: the demo's, saved over with an empty box, read back.
        {"LABORATORY..sp_GetUrinalysisRefRange", {}},
        {"Laboratory..sp_SaveUrinalysisRefRange",
         {QStringLiteral("0 - 3"), QString(), QStringLiteral(" 0 - 5"), QStringLiteral("0-5"), QStringLiteral("Few"),
          QStringLiteral("Few"), QStringLiteral("0 - 2"), QStringLiteral("0 - 5"), QStringLiteral("0 - 1"),
          QStringLiteral("0 - 1"), QStringLiteral("0 - 11"), QStringLiteral("0 - 11"), QStringLiteral("0 - 27"),
          QStringLiteral("0 - 27"), QStringLiteral("0 - 26"), QStringLiteral("0 - 26"), QStringLiteral("0 - 5"),
          QStringLiteral("0 - 9"), QStringLiteral("0 - 1"), QStringLiteral("O'Neill's")}},
        {"LABORATORY..sp_GetUrinalysisRefRange", {}},
        {"Laboratory..Lab_Save_StoolExam", stool},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2001")}},
        {"Laboratory..Lab_Save_APTT", {1, QStringLiteral("LAB-2011"), QStringLiteral("12/24/2026 07:45 AM"),
                                       QStringLiteral("12/24/2026 08:00 AM"), QStringLiteral("S26-2011"),
                                       QStringLiteral("Photo-optical"), QStringLiteral("39.0 secs."), QStringLiteral("31-43"),
                                       QStringLiteral("35.0 secs."), QStringLiteral("30-40"), QStringLiteral("61.0 secs."),
                                       QStringLiteral("55-70"), QString(), QStringLiteral("31.88-43.68 secs."),
                                       QStringLiteral("Not on heparin."), QStringLiteral("Photo-optical"),
                                       QStringLiteral("12/24/2026 09:05 AM")}},
        {"LABORATORY..Lab_FormMaker_GetResult", {QStringLiteral("LAB-2011")}},
        // The bacteriology report: a grid list, a save with a hand-added antibiotic, both reads.
        {"Lab_Get_Microbiology", {QStringLiteral("3"), QStringLiteral("A")}},
        {"Lab_Get_Microbiology", {QStringLiteral("2"), QStringLiteral("C")}},
        {"LABORATORY..Lab_GetResultMicrobiology", {QStringLiteral("LAB-2503"), QStringLiteral("2"), QString(), QString(), QString()}},
        {"Lab_GetResultMicrobiology", {QStringLiteral("LAB-2503"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("B"), QString()}},
        {"Lab_Delete_ResultMicrobiology", {QStringLiteral("LAB-2501")}},
        {"LAB_Save_ResultMicrobiology", micro(QStringLiteral("5A01"), QString(QChar(0x00FC)))},
        {"LAB_Save_ResultMicrobiology", micro(QStringLiteral("00AMK"), QString())},
        {"LABORATORY..LAB_Save_ResultMicrobiologyAdd", {QStringLiteral("LAB-2501"), QStringLiteral("00AMK"), QStringLiteral("AMK"),
                                                        QStringLiteral("Amikacin"), QStringLiteral("6"), QStringLiteral("A")}},
        {"Lab_GetResultMicrobiology", {QStringLiteral("LAB-2501"), QStringLiteral("2"), QString(), QString(), QString()}},
        {"Lab_GetResultMicrobiology", {QStringLiteral("LAB-2501"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("A"), QString()}},
        {"Lab_GetResultMicrobiology", {QStringLiteral("LAB-2501"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("A"), QString()}},
        // The stone analysis: a later save of the saved request, then its read back.
        {"Laboratory..Lab_Save_StoneAnalysis", {1, QStringLiteral("LAB-2102"), QStringLiteral("12/24/2026 09:20 AM"),
                                                QStringLiteral("12/24/2026 11:40 AM"), QStringLiteral("S26-2102"),
                                                QStringLiteral("6 x 4 mm"), QStringLiteral("Brown"), QStringLiteral("Powder"),
                                                QStringLiteral("Negative"), QStringLiteral("Positive"), QStringLiteral("Positive"),
                                                QStringLiteral("Negative"), QStringLiteral("Trace"), QStringLiteral("Negative"),
                                                QStringLiteral("Negative"), QStringLiteral("Negative"), QStringLiteral("it's oxalate"),
                                                QStringLiteral("Chemical spot tests"), QStringLiteral("12/24/2026 11:50 AM")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2102")}},
        // The urinalysis: a first save of the new request, then its read back.
        {"Laboratory..Lab_Save_Urinalysis",
         {0, QStringLiteral("LAB-1900"), QStringLiteral("12/27/2026 08:05 AM"), QStringLiteral("12/27/2026 09:15 AM"),
          QStringLiteral("U26-1900"), QStringLiteral("Yellow"), QStringLiteral("Clear"), QStringLiteral("6.0"),
          QStringLiteral("1.015"), QStringLiteral("Negative"), QStringLiteral("Negative"), QStringLiteral("0 - 2"),
          QStringLiteral("2 - 5"), QStringLiteral("Few"), QStringLiteral("None"), QStringLiteral("Few"), QStringLiteral("None"),
          QStringLiteral("None"), QStringLiteral("None"), QString(), QStringLiteral("it's none"), QString(),
          QStringLiteral("Midstream, clean catch."), QStringLiteral("Reagent strip"), QStringLiteral("12/27/2026 09:15 AM"),
          QStringLiteral("Negative"), QStringLiteral("Negative"), QStringLiteral("Normal"), QStringLiteral("Negative"),
          QStringLiteral("Negative"), QStringLiteral("Negative"), QStringLiteral("4"), QStringLiteral("10"),
          QStringLiteral("25"), QStringLiteral("3"), QStringLiteral("0")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-1900")}},
        {"Laboratory..Lab_Save_Crossmatching", [] {
             // The list is built by a lambda that is called on the spot, because a loop cannot
             // stand inside an initializer. It captures nothing, so the variable none from the
             // enclosing function is not available here. These first 17 values end with the text
             // "nurse".
             rt::VariantList v{0, QStringLiteral("LAB-2020"), QStringLiteral("12/27/2026 08:50 AM"),
                               QStringLiteral("12/27/2026 09:00 AM"), QStringLiteral("S26-2020"), QStringLiteral("1|0"),
                               QStringLiteral("0|0"), QStringLiteral("BBK-1"), QStringLiteral("02:05:09 PM"),
                               QStringLiteral("12/27/2026"), QStringLiteral("issuer"), QStringLiteral("12/27/2026"),
                               QStringLiteral("02:10:00 PM"), QStringLiteral("02:20:00 PM"), QStringLiteral("03:00:00 PM"),
                               QStringLiteral("250 mL"), QStringLiteral("nurse")};
             // Both ends are included, so this adds eleven texts, "box 0" to "box 10", and brings
             // the list to 28.
             for (int k = 0; k <= 10; ++k)
                 v.push_back(QStringLiteral("box %1").arg(k));
             // Eight closing values make 36 arguments. The last one is the literal word "none", an
             // ordinary text, and not the filler variable of that name. Texts such as "1|0|1" pack
             // several values into one argument, separated by bars.
             v.insert(v.end(), {QStringLiteral("1|0|1"), QStringLiteral("0|1"), QStringLiteral("Compatible"),
                                QStringLiteral("Tube"), QStringLiteral("box 0"), QStringLiteral("12/27/2026 03:10 PM"),
                                QStringLiteral("Whole blood"), QStringLiteral("none")});
             return v;
         }()},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2020")}},
        // The body fluid: a reference value, one without a row, a later save of the saved request.
        {"LABORATORY..Lab_Load_BodyFluidValues", {QStringLiteral("1"), QStringLiteral("5"), QString()}},
        {"LABORATORY..Lab_Load_BodyFluidValues", {QStringLiteral("1"), QStringLiteral("0"), QString()}},
        {"Laboratory..Lab_Save_BodyFluids", bodyFluid()},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2151")}},
        {"LABORATORY..Lab_FormMaker_GetResult", {QStringLiteral("LAB-2151")}},
        // The fecalysis: the pick list the stool window leaves unbound, a first save of a new request
        // and a later one of the saved request, then its read back.
        {"LABORATORY..Lab_Load_FecalysisValues", {QStringLiteral("1"), QStringLiteral("7")}},
        {"Laboratory..Lab_Save_Fecalysis", {0, QStringLiteral("LAB-1950"), QStringLiteral("12/27/2026 08:40 AM"),
                                            QStringLiteral("12/27/2026 08:50 AM"), QStringLiteral("S26-1950"),
                                            QStringLiteral("Brown"), QStringLiteral("Soft"), QString(), QString(), QString(),
                                            QStringLiteral("0-2 /hpf"), QStringLiteral("None"), QStringLiteral("Few"), QString(),
                                            QString(), QStringLiteral("None seen"), QStringLiteral("None seen"), QString(),
                                            QString(), QStringLiteral("it's formed"), QStringLiteral("Direct wet mount"),
                                            QStringLiteral("12/27/2026 09:30 AM")}},
        {"Laboratory..Lab_Save_Fecalysis", {1, QStringLiteral("LAB-1951"), QStringLiteral("12/25/2026 08:05 AM"),
                                            QStringLiteral("12/25/2026 08:30 AM"), QStringLiteral("S26-1951"),
                                            QStringLiteral("Brown"), QStringLiteral("Soft"), QStringLiteral("Negative"),
                                            QStringLiteral("Present"), QStringLiteral("Negative"), QStringLiteral("0-2 /hpf"),
                                            QStringLiteral("3-5 /hpf"), QStringLiteral("Many"), QStringLiteral("No ova seen"),
                                            QStringLiteral("Moderate"), QStringLiteral("Ascaris ova"), QStringLiteral("Giardia cysts"),
                                            QStringLiteral("E. histolytica"), QString(), QStringLiteral("Repeat."),
                                            QStringLiteral("Direct wet mount"), QStringLiteral("12/25/2026 09:15 AM")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-1951")}},
        // The AFB smear: a later save of a saved request, its re-save record twice, the read back.
        {"LABORATORY..Lab_ResultSaveLastEdit", {QStringLiteral("LAB-2454"), QStringLiteral("E1002")}},
        {"LABORATORY..Lab_ResultSaveLastEdit", {QStringLiteral("LAB-2454"), QStringLiteral("E1001")}},
        {"LABORATORY..Lab_Save_AFB", {1, QStringLiteral("LAB-2454"), QStringLiteral("12/22/2026 07:45 AM"),
                                      QStringLiteral("12/22/2026 08:00 AM"), QStringLiteral("S26-2454"),
                                      QStringLiteral("Sputum"), QStringLiteral("2"), QStringLiteral("Mucoid"),
                                      QStringLiteral("2+"), QStringLiteral("Second of three.\r\nReported by phone."),
                                      QStringLiteral("Ziehl-Neelsen"), QStringLiteral("12/22/2026 11:00 AM")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2454")}},
        // The semen analysis: its reference values (one Null, one missing), a later save, its read back.
        {"Lab_Load_SemenValues", {QStringLiteral("1"), QStringLiteral("1"), QString()}},
        {"Lab_Load_SemenValues", {QStringLiteral("1"), QStringLiteral("2"), QString()}},
        {"Lab_Load_SemenValues", {QStringLiteral("1"), QStringLiteral("20"), QString()}},
        {"Laboratory..Lab_Save_SemenAnalysis", {1, QStringLiteral("LAB-2111"), QStringLiteral("12/22/2026 08:05 AM"),
                                                QStringLiteral("12/22/2026 08:30 AM"), QStringLiteral("S26-2111"),
                                                QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"), QStringLiteral("s4"), QStringLiteral("s5"), QStringLiteral("s6"), QStringLiteral("s7"), QStringLiteral("s8"), QStringLiteral("s9"), QStringLiteral("s10"), QStringLiteral("s11"), QStringLiteral("s12"), QStringLiteral("s13"), QStringLiteral("s14"), QStringLiteral("s15"), QStringLiteral("s16"), QStringLiteral("s17"), QStringLiteral("s18"), QStringLiteral("s19"), QStringLiteral("s20"), QStringLiteral("s21"), QStringLiteral("s22"), QStringLiteral("s23"),
                                                QStringLiteral("it's a remark"), QStringLiteral("Wet mount"),
                                                QStringLiteral("12/22/2026 10:15 AM")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2111")}},
        // The sperm count: the summary dropped and written again, a later save, its read back.
        {"Lab_DeleteDump_ResultSummary", {QStringLiteral("LAB-2121")}},
        {"Lab_SaveDump_ResultSummary", {QStringLiteral("LAB-2121"), QStringLiteral("Color=Gray; Remarks: it's;")}},
        {"Laboratory..Lab_Save_SpermCount", {1, QStringLiteral("LAB-2121"), QStringLiteral("12/23/2026 08:10 AM"),
                                             QStringLiteral("12/23/2026 08:10 AM"), QString(), QStringLiteral("Gray"),
                                             QStringLiteral("Characteristic"), QStringLiteral("Viscous"), QStringLiteral("3.0 mL"),
                                             QStringLiteral("65%"), QStringLiteral("70 million/mL"), QStringLiteral("75%"),
                                             QStringLiteral("10%"), QStringLiteral("2%"), QStringLiteral("3%"), QStringLiteral("4%"),
                                             QStringLiteral("6%"), QStringLiteral("it's"), QStringLiteral("Counting chamber"),
                                             QStringLiteral("12/23/2026 09:40 AM")}},
        {"LABORATORY..Lab_GetResultHcodes", {QStringLiteral("LAB-2121")}},
        // The gram stain: a first save, one over a saved row, the read back.
        {"LAB_Save_GramStain", texts(QStringLiteral("LAB-2410"), 12)},
        {"LAB_Save_GramStain", {QStringLiteral("LAB-2411"), QStringLiteral("Urethral discharge"),
                                QStringLiteral("\r\nPUS CELLS"), QString(), QString(), QString(), QString(), QString(),
                                QString(), QString(), QString(), QStringLiteral("O'Neil's smear"), QStringLiteral("Kept")}},
        {"LABORATORY..Lab_GetResultGramStain", {QStringLiteral("LAB-2410")}},
        {"LABORATORY..Lab_GetResultGramStain", {QStringLiteral("LAB-2411")}},
        {"Lab_GetResultGramStain", {QStringLiteral("LAB-2449")}},
    };
}

// Equal, but for the moment a procedure stamps with getdate(): any two times of today.
bool sameValue(const rt::Variant& a, const rt::Variant& b)
{
    // Only a pair of dates gets the tolerance. If one engine returns a date and the other a text,
    // the pair goes to the plain comparison at the end.
    if (a.isDate() && b.isDate()) {
        // Read afresh for each pair, after both procedures have run, so stamps made during the
        // test lie shortly before it.
        const double now = rt::Date::now().serial;
        // Each date is held against the present and not against the other one, so two stamps may
        // lie almost 0.2 apart on the serial scale and still pass. If only one of them is close to
        // now, the pair falls through to exact equality. That keeps a stamp from matching a stored
        // date far from today, and holds the fixed dates of the calls to an exact match unless the
        // clock is close to them.
        if (std::abs(a.asDate().serial - now) < 0.1 && std::abs(b.asDate().serial - now) < 0.1)
            return true;
    }
    // Covers everything else, including nulls, numbers and texts, by the equality that Variant
    // itself defines.
    return a == b;
}

// Holds both connections at once, which is why it derives from DataTest directly and not from
// OnBothEngines: each call needs the two answers side by side. The inherited cn is the embedded
// database, since engine() is not overridden and returns Sqlite.
class EveryProcedureTest : public DataTest {
protected:
    void SetUp() override
    {
        // With its default arguments this loads the demo data and no extra fixtures. The server
        // database below has to be built from the same choices, or the comparison would report
        // differences in data and not in behaviour.
        build(); // the embedded database
        server = std::make_unique<Connection>();
        const qm::test::PgServer& pg = qm::test::PgServer::instance();
        // Passes true for the demo data and an empty fixture list, matching the defaults of
        // build() above. The database must exist before the connection is opened on it, so this
        // comes before Open.
        BuildServerDatabase(pg.connectionString(), sourceDir(), true, {}, true);
        server->Open(pg.connectionString());
    }
    // Owned by the fixture and destroyed before the inherited members, so it goes away ahead of cn
    // and the temporary folder.
    std::unique_ptr<Connection> server;
};

TEST_F(EveryProcedureTest, AnswersAlikeOnBothEngines)
{
    // Collects the bare names of the called procedures for the check against the files at the end.
    QSet<QString> called;
    // Both databases keep their changes from one call to the next; nothing is rebuilt or rolled
    // back inside the loop. A difference left by one call can therefore surface again in later
    // reads, so the first failure reported is the one to look at first.
    for (const Call& c : calls()) {
        const QString name = QString::fromLatin1(c.procedure);
        // Drops the database and owner and ignores case, so "Inventory.dbo.Drug_AddStockCard" is
        // kept as "drug_addstockcard". The final check looks up the file name without .sql, in
        // lower case, which means a file has to be named after its procedure. The name is added
        // before the call is made, so a procedure that fails is not reported as never called as
        // well.
        called.insert(splitQualifiedName(name).object.toLower());
        // Declared outside the try blocks so that both results are still there for the comparison.
        // Within this loop the name onServer means the server's recordset and hides the fixture's
        // function of that name.
        std::shared_ptr<Recordset> embedded, onServer;
        try {
            embedded = cn->CallProcedure(name, c.args);
        } catch (const rt::RuntimeError& e) {
            ADD_FAILURE() << c.procedure << " on the embedded database: " << qPrintable(e.description());
            // Goes on to the next call without trying this one on the server, since there is
            // nothing to compare. If it was a save, the two databases may differ from here on.
            continue;
        }
        try {
            onServer = server->CallProcedure(name, c.args);
        } catch (const rt::RuntimeError& e) {
            // At this point the embedded database has already carried out the call, so its changes
            // stay there although the server refused. The message names the engine, which tells
            // this case from the one above.
            ADD_FAILURE() << c.procedure << " on the server: " << qPrintable(e.description());
            continue;
        }
        // A procedure that returns no rows to read gives a closed recordset, with state 0. Both
        // engines must agree on that before anything is read, and a mismatch ends the whole test
        // here, including the check of the files.
        ASSERT_EQ(embedded->State(), onServer->State()) << c.procedure;
        // Saves without a result end here. A closed recordset must not be asked for its rows:
        // RecordCount throws on one, as the connection tests show.
        if (embedded->State() == 0)
            continue;
        // Compares the names in order, so a column that is renamed or moved on one engine is
        // reported even when the result has no rows.
        EXPECT_EQ(onServer->FieldNames(), embedded->FieldNames()) << c.procedure;
        // Has to stop the test, because the loops below take their limits from the embedded rows
        // and use the same indexes on the server's.
        ASSERT_EQ(onServer->RecordCount(), embedded->RecordCount()) << c.procedure;
        // Compares position by position, without sorting first, so the two engines must also
        // return the rows in the same order. A failure names the procedure, the row counted from
        // 0, the field and both values, with the embedded one first.
        for (size_t r = 0; r < embedded->Rows().size(); ++r)
            for (size_t f = 0; f < embedded->Rows()[r].size(); ++f)
                EXPECT_TRUE(sameValue(embedded->Rows()[r][f], onServer->Rows()[r][f]))
                    << c.procedure << " row " << r << " " << qPrintable(embedded->FieldName(static_cast<int>(f))) << ": "
                    << qPrintable(embedded->Rows()[r][f].debugText()) << " vs " << qPrintable(onServer->Rows()[r][f].debugText());
    }
    // A procedure file added later needs its call here.
    for (const QString& db : {QStringLiteral("LABORATORY"), QStringLiteral("Inventory"), QStringLiteral("BUILD_FILE")})
        for (const QString& file : QDir(sourceDir() + QStringLiteral("/procedures/") + db).entryList({QStringLiteral("*.sql")}))
            EXPECT_TRUE(called.contains(QFileInfo(file).completeBaseName().toLower())) << qPrintable(file) << " is never called";
}

} // namespace
