/*
 * Moves a result between a window's controls and its saved row by walking one declared list of
 * values. The row helpers build that list, Load_Row uses it to put result columns into controls,
 * and Row_Values uses it to collect the arguments of the save. Fill_Results wraps the loading in
 * the header's and the window's own steps. Save_Row keeps the header first, because the logbook
 * entry and the statement both use the date texts this returns.
 */
#include "forms/common/GenericRowForm.h"

#include "entry/modMain.h"
#include "platform/family/combo2002.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace row {

RowValues Opening(const RowValues& second)
{
    // The sample number gets no column, so Load_Row leaves its box alone.
    return Values({Request, Submitted, second, Field("txtAccNum")});
}

RowValues Field(const char* control, int column, const RowConversion* conversion)
{
    // The index stays at -1, which marks a control of its own and not an array element.
    return {{.control = QLatin1String(control), .column = column, .conversion = conversion}};
}

RowValues Element(const char* array, int index, int column)
{
    return {{.control = QLatin1String(array), .index = index, .column = column}};
}

RowValues Elements(const char* array, int first, int count, int firstColumn)
{
    RowValues values;
    // Elements("txtResult", 7, 3, 21) pairs box 7 with column 21, 8 with 22 and 9 with 23. A
    // firstColumn of 0 must stay 0 for each element; counting on from it would read boxes back
    // from columns 1, 2 and so on.
    for (int k = 0; k < count; ++k)
        values.push_back({.control = QLatin1String(array), .index = first + k,
                          .column = firstColumn == 0 ? 0 : firstColumn + k});
    return values;
}

RowValues Elements(const char* array, int first, int count, int (*column)(int))
{
    RowValues values;
    // Here k is the element's own index, not its offset: from 7 on, the first call is column(7).
    for (int k = first; k < first + count; ++k)
        values.push_back({.control = QLatin1String(array), .index = k, .column = column(k)});
    return values;
}

RowValues Values(std::initializer_list<RowValues> parts)
{
    RowValues values;
    for (const RowValues& part : parts)
        values.insert(values.end(), part.begin(), part.end());
    return values;
}

} // namespace row

namespace {

// A field's text as the control holds it: a pick list's chosen or typed text, a box's text.
QString FieldText(QWidget& control, const QString& name)
{
    if (auto* list = dynamic_cast<family::combo2002*>(&control))
        return list->SelectedText();
    if (auto* combo = dynamic_cast<forms::ComboBox*>(&control))
        return combo->Text();
    if (auto* box = dynamic_cast<forms::TextBox*>(&control))
        return box->Text();
    if (auto* rich = dynamic_cast<forms::RichTextBox*>(&control))
        return rich->Text();
    // Other controls, such as check boxes and date pickers, have no text here and need a
    // RowConversion; without one, both loading and saving raise this error.
    rt::raise(rt::errTypeMismatch, {}, name);
}

void Show_FieldText(QWidget& control, const QString& name, const QString& text)
{
    if (auto* list = dynamic_cast<family::combo2002*>(&control))
        list->setSelectedText(text);
    else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control))
        combo->setText(text);
    else if (auto* box = dynamic_cast<forms::TextBox*>(&control))
        box->setText(text);
    else if (auto* rich = dynamic_cast<forms::RichTextBox*>(&control))
        rich->setText(text);
    else
        rt::raise(rt::errTypeMismatch, {}, name);
}

} // namespace

GenericRowForm::GenericRowForm(const QString& name, const ResultTemplate& t, const GenericRow& row)
    : ResultForm(name, t), m_row(row)
{
}

// Returns the row as well, so that Fill_Results can pass it on to the header and the window's own
// step.
std::optional<HcodeResultRow> GenericRowForm::Load_Row()
{
    std::optional<HcodeResultRow> saved = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!saved)
        return saved;
    for (const RowValue& v : m_row.values) {
        // Moments, the request and saved-only fields have nothing to read back.
        if (v.source != RowValue::Source::Field || v.column == 0)
            continue;
        const QString& text = saved->Result(v.column);
        // A conversion gets the name without the index, so it handles a single control or a whole
        // array, not one element. An empty saved text is shown too and clears what the control
        // held.
        if (v.conversion)
            v.conversion->load(*this, v.control, text);
        else
            Show_FieldText(Control(v.control, v.index), v.control, text);
    }
    return saved;
}

rt::VariantList GenericRowForm::Row_Values(const modMain::EntryDates& d)
{
    rt::VariantList values;
    std::optional<rt::VariantList> reported;
    // Formats the report moment at the first value that asks for it and keeps both texts, so date
    // and time come from one call; a row without them never makes it.
    const auto reportMoment = [&](size_t part) {
        if (!reported)
            reported = modMain::Format_ReportMoment(*this);
        return reported->at(part);
    };
    // One value is added per entry, fields without a column included, so the result matches the
    // declaration place by place.
    for (const RowValue& v : m_row.values) {
        switch (v.source) {
        case RowValue::Source::Field:
            values.push_back(v.conversion ? v.conversion->save(*this, v.control)
                                          : rt::Variant(FieldText(Control(v.control, v.index), v.control)));
            break;
        case RowValue::Source::Request: values.emplace_back(modMain::ctx().strRequestNum); break;
        case RowValue::Source::Submitted: values.emplace_back(d.Submitted); break;
        case RowValue::Source::Logbook: values.emplace_back(d.Logbook); break;
        case RowValue::Source::Finished: values.emplace_back(d.Finished); break;
        case RowValue::Source::ReportDate: values.push_back(reportMoment(0)); break;
        case RowValue::Source::ReportTime: values.push_back(reportMoment(1)); break;
        }
    }
    return values;
}

// The order decides who has the last word: the saved row overwrites what Show_BeforeRow set, and
// Show_SavedRow runs after the header and can correct either.
void GenericRowForm::Fill_Results()
{
    if (m_row.savedHeaderFirst)
        Fill_ResultHeader();
    Show_BeforeRow();
    const std::optional<HcodeResultRow> row = Load_Row();
    if (!row) {
        if (m_row.disableWithoutRow)
            Disable_VerifyAndPrint();
        if (m_row.pickersNowWithoutRow)
            Set_PickersToNow(Template().header.pairs);
        Show_WithoutRow();
        // Without a row, the header and method steps and Show_SavedRow are skipped.
        return;
    }
    if (m_row.headerPair != 0)
        Show_HcodeHeader(*row, m_row.headerPair);
    if (m_row.requestMethodAndFinished)
        Show_RequestMethodAndFinished();
    Show_SavedRow(*row);
}

bool GenericRowForm::Save_Row(const modMain::SaveOptions& options, const modMain::StatementSteps& steps)
{
    const QString request = modMain::ctx().strRequestNum;
    // Must come before the entry and the statement, which both take their moments from d.
    const modMain::EntryDates d = Keep_ResultHeader(m_row.kept);
    // Any setting other than edLogbook takes the finished moment. It should agree with the second
    // moment in the row's Opening.
    const QString second = m_row.logbookMoment == modMain::edLogbook ? d.Logbook : d.Finished;
    // Each window saved this way needs a text box named txtAccNum.
    const modMain::LogbookEntry entry =
        modMain::Logbook_Entry(request, d.Submitted, second, Control<forms::TextBox>(QStringLiteral("txtAccNum")).Text());
    // Row_Values runs before the call, so an error in reading a control stops the save before its
    // statement is sent.
    return modMain::Save_OneStatement(options, entry, m_row.procedure, Row_Values(d), m_row.mode, steps);
}

void GenericRowForm::Show_SavedFinished()
{
    // Read from the request's context, not from the loaded row.
    const rt::Date saved = modMain::ctx().dtResultFinished;
    Show_Moment(QStringLiteral("dtFinishedDate"), QStringLiteral("dtFinishedTime"),
                    saved == rt::Date() ? PickerMoment() : saved);
}
