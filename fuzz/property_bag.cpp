// The grid's saved property store: any text either is refused with error 5 or reads as a store
// whose JSON reads back as the same store.
#include "FuzzSupport.h"
#include "platform/forms/PropertyBag.h"

using qm::forms::PropertyBag;
using namespace qm::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = textOf(data, size);
    PropertyBag bag;
    int number = 0;
    if (!ownErrorsOnly([&] { bag = PropertyBag::FromJson(text); }, &number)) {
        check(number == qm::rt::errInvalidCall, "a refused store is not error 5", text);
        return 0;
    }
    const QString json = bag.ToJson();
    PropertyBag again;
    check(ownErrorsOnly([&] { again = PropertyBag::FromJson(json); }), "a store's own JSON is refused", json);
    check(again.Names() == bag.Names(), "names changed by a round trip", json);
    check(again.ToJson() == json, "values changed by a round trip", json);
    for (const QString& name : bag.Names())
        check(bag.Contains(name), "a listed name is missing", name);
    return 0;
}
