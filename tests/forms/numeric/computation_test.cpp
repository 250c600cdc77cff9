// F10 on a request whose last row is a computed exam: the computation dialog opens for the row,
// its result lands in the row's result cell, and a dialog closed without computing leaves the
// cell as it was.
#include "NumericFixture.h"

#include "platform/forms/Label.h"

using namespace numeric::test;
using W = frmWithNormalValues;

namespace {

class ComputationTest : public NumericTest {
protected:
    void SetUp() override
    {
        NumericTest::SetUp();
        fresh("computed.sql");
    }
    static void enterIn(Form& f, const char* control, const QString& text = {})
    {
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(ScriptedUser::type(f, QString::fromLatin1(control), text));
        QTest::keyClick(&f.Control(QString::fromLatin1(control)), Qt::Key_Return);
        ScriptedUser::settle();
    }
};

TEST_F(ComputationTest, F10ComputesTheLastRowsExamIntoItsResultCell)
{
    struct Case {
        const char* request;
        const char* sample;
        int row;             // the computed test's row, the last
        const char* examName;
        const char* volume;
        const char* cell;    // what lands in the row's result cell
    };
    const Case cases[] = {
        // Urine creatinine run twice: the repeat mark comes with the result.
        {"LAB-0130", "S26-0109", 2, "  Creatinine Clearance", "1440", "*1.67"},
        {"LAB-0131", "S26-0110", 1, "  Total Urine Protein", "1200", "180.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        if (&c != &cases[0]) {
            fresh();
            SetUp();
        }
        W& w = open(QLatin1String(c.request));
        ASSERT_EQ(grid(w).Rows(), c.row + 1);
        w.Control<qm::forms::TextBox>(QStringLiteral("txtAccNum")).setText(QLatin1String(c.sample));
        typeInCell(w, c.row, W::colSResult, QString());
        const QStringList before = rowOf(w, c.row);
        {
            ScriptedUser user;
            bool closed = false;
            user.onModal(QStringLiteral("frmCompute"), [&](Form& f) {
                EXPECT_EQ(f.Control<qm::forms::Label>(QStringLiteral("lblExam")).Caption(), QLatin1String(c.examName));
                EXPECT_EQ(f.Control<qm::forms::Label>(QStringLiteral("lblSpecimenID")).Caption(), QLatin1String(c.sample));
                f.close();
                closed = true;
            });
            pressInGrid(w, Qt::Key_F10);
            EXPECT_TRUE(closed);
            EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(user.messages().empty());
        }
        EXPECT_EQ(rowOf(w, c.row), before);

        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typeInCell(w, c.row, W::colSResult, QString());
        ScriptedUser user;
        user.onModal(QStringLiteral("frmCompute"), [&](Form& f) {
            enterIn(f, "txtResult1");
            if (QLatin1String(c.request) == QLatin1String("LAB-0130"))
                enterIn(f, "txtResult2");
            enterIn(f, "txtVolume", QLatin1String(c.volume));
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(ScriptedUser::click(f, QStringLiteral("btnCompute")));
        });
        pressInGrid(w, Qt::Key_F10);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(user.modals().size(), 1u);
        EXPECT_EQ(grid(w).TextMatrix(c.row, W::colSResult), QLatin1String(c.cell));
    }
}

} // namespace
