/*
 * Collects callbacks in one list and runs them in order of registration from a Qt post routine,
 * which Qt calls as the application object is destroyed.
 */
#include "platform/forms/SharedForm.h"

#include <vector>

namespace qm::forms {

namespace {

std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> r;
    return r;
}

void runReleases()
{
    // Emptied before the first call, so a callback that registers another does not change the
    // vector being walked.
    auto pending = std::move(releases());
    releases().clear();
    for (auto& release : pending)
        release();
}

} // namespace

void ReleaseAtApplicationEnd(std::function<void()> release)
{
    if (releases().empty())
        qAddPostRoutine(runReleases);
    releases().push_back(std::move(release));
}

} // namespace qm::forms
