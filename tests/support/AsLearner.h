#pragma once

#include <functional>

namespace testsupport {

// Runs cases as an account whose files' rights refuse it as they refuse a learner (root passes every right): in this
// process where it is not root; else in a child process of it that has become the account nobody, its groups
// dropped, with home, settings, data, runtime and temporary folders of that account's own. A case that fails there
// fails the test, its failure shown as the child met it; so does a child that cannot become that account.
void AsLearner(const std::function<void()>& cases);

} // namespace testsupport
