#include "shell/core/quoted_path.h"

namespace shell {

bool BreaksQuoting(const ActionPlan& plan)
{
    // '"' is the same byte in every encoding a disc's values come in (Windows-1251 and UTF-8 alike).
    const auto holdsQuote = [](const std::string& text) { return text.find('"') != std::string::npos; };
    switch (plan.kind) {
    case ActionKind::EditText:
        return holdsQuote(plan.folder) || holdsQuote(plan.target);
    case ActionKind::BrowseFolder:
        return holdsQuote(plan.folder);
    default:
        return false;
    }
}

} // namespace shell
