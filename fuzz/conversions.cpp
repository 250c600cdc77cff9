// The runtime's conversions of text a user typed or a database returned: none raises anything but
// the runtime's own errors, IsNumeric says whether CDbl reads the text, and every pattern the
// windows format with takes the text, its number and its date.
#include "FuzzSupport.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace qm;
using namespace qm::fuzz;

namespace {

const QString patterns[] = {
    QString(), QStringLiteral("####"), QStringLiteral("0.00"), QStringLiteral("HH:mm AM/PM"),
    QStringLiteral("mm/dd/yyyy"), QStringLiteral("mm/dd/yyyy HH:mm AM/PM"),
};

void formatEach(const rt::Variant& v)
{
    for (const QString& p : patterns)
        ownErrorsOnly([&] { (void)rt::Format(v, p); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = textOf(data, size);
    const rt::Variant v(text);

    ownErrorsOnly([&] { (void)rt::Val(text); });
    ownErrorsOnly([&] { (void)rt::CInt(v); });
    ownErrorsOnly([&] { (void)rt::CLng(v); });
    double number = 0;
    int error = 0;
    const bool read = ownErrorsOnly([&] { number = rt::CDbl(v); }, &error);
    bool numeric = false;
    ownErrorsOnly([&] { numeric = rt::IsNumeric(v); });
    // Overflow (6) is a number too large: IsNumeric may take it either way.
    check(!read || numeric, "CDbl reads a text IsNumeric refuses", text);
    check(!numeric || read || error == rt::errOverflow, "IsNumeric takes a text CDbl refuses", text);

    formatEach(v);
    if (read)
        formatEach(rt::Variant(number));
    rt::Date date;
    if (ownErrorsOnly([&] { date = rt::CDate(v); }))
        formatEach(rt::Variant(date));
    return 0;
}
