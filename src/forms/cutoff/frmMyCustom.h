#pragma once
// The result window of the exams whose result fields the database defines (FormType "K"): one
// grid row a field, with its description, the result typed and, unless the exam's first field
// says mode "A", its normal values. The exams of one order that share the format are entered
// together as a batch, their fields one after another, each row under its own request.
//
// Grid columns: 0 sequence (optional), 1 description (locked), 2 result, 3 normal values,
// 4 the row's request, 5 the field's exam code.
#include "forms/common/ResultForm.h"

#include <QStringList>
#include <memory>

namespace Ui { class frmMyCustom; }
namespace qm::family { class Sorbel; }
namespace qm::data { class Recordset; }

class frmMyCustom : public ResultForm {
    Q_OBJECT

public:
    // The most requests one batch report names.
    static constexpr int kBatchReportRequests = 11;

    frmMyCustom();
    ~frmMyCustom() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // The batch's exam codes and request numbers, in the order of the order's requests.
    const QStringList& BatchCodes() const { return m_codes; }
    const QStringList& BatchRequests() const { return m_requests; }
    bool IsBatch() const { return m_codes.size() > 1; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    qm::family::Sorbel& grid() const;
    void Get_ExamFormats();
    void Load_FieldList(const QString& ExamCode);
    void Load_FieldListBatch(const QStringList& Codes);
    void Show_Fields(qm::data::Recordset& rs);
    void Setup_GridResult(int Fields) { Setup_Grid(Fields, false); }
    void Setup_GridNormalValues(int Fields) { Setup_Grid(Fields, true); }
    void Setup_Grid(int Fields, bool NormalValues);
    void Load_CustomResults();
    void Load_CustomResultsBatch(const QStringList& Requests);
    void Show_SavedResults(qm::data::Recordset& rs);
    void Assign_BatchRequests();
    int EntryColumn() const;
    QString RowRequest(int Row) const;

    std::unique_ptr<Ui::frmMyCustom> m_ui;
    QStringList m_codes;
    QStringList m_requests;
};
