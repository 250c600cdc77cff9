// A procedure file under database/procedures: its "-- params:" line and the statements after it,
// made ready for either engine. Anything wrong is the data layer's own error.
#include "FuzzSupport.h"
#include "platform/data/DatabaseSources.h"
#include "platform/data/PgSqlText.h"
#include "platform/data/SqlText.h"
#include "platform/data/SqliteBackend.h"

using namespace qm;
using namespace qm::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = textOf(data, size);
    data::ProcedureSource source;
    if (!ownErrorsOnly([&] { source = data::parseProcedureSource(QStringLiteral("Fuzz"), text, QStringLiteral("Fuzz.sql")); }))
        return 0;

    // The parameter line was already accepted as part of the whole file, so here even the data
    // layer's own error fails the run: parsing it twice must give the same verdict.
    std::vector<data::ProcedureParam> params;
    check(ownErrorsOnly([&] { params = data::parseProcedureParams(source.params, source.name); }),
          "a checked parameter line fails the second time", source.params);
    rt::VariantList args;
    for (const data::ProcedureParam& p : params) {
        check(p.name.startsWith(QLatin1Char('@')), "a parameter without its @", p.name);
        // A null, digits as text and a fraction are tried against each declared parameter. A
        // refused value is an acceptable answer, so the result isn't checked.
        for (const rt::Variant& v : {rt::Variant::null(), rt::Variant(QStringLiteral("12")), rt::Variant(2.5)})
            ownErrorsOnly([&] { (void)data::procedureValue(v, p, source.name); });
        args.push_back(rt::Variant(QStringLiteral("1")));
    }
    // First one argument for each parameter, then none at all, so both a full call and a call that
    // leaves everything out are tried.
    ownErrorsOnly([&] { (void)data::procedureValues(params, args, source.name); });
    ownErrorsOnly([&] { (void)data::procedureValues(params, {}, source.name); });

    // Each step has its own wrapper, so an error raised by one doesn't keep the later ones from
    // seeing the same body.
    ownErrorsOnly([&] { (void)data::mapSqlNames(source.body); });
    ownErrorsOnly([&] { (void)data::mapSqlNames(source.body, true); });
    ownErrorsOnly([&] { (void)data::countPlaceholders(source.body); });
    ownErrorsOnly([&] { (void)data::mapPgScript(source.body); });
    QString procedure;
    int placeholders = 0;
    ownErrorsOnly([&] { (void)data::parseExecCall(source.body, &procedure, &placeholders); });
    return 0;
}
