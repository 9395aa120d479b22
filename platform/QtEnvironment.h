#pragma once

#include "platform/services.h"

namespace platform {

// The machine as Qt sees it: the primary screen's size (1024 x 768 when there is no screen at all) and the
// local time.
class QtEnvironment : public Environment
{
public:
    QSize ScreenSize() const override;
    QDateTime Now() const override;
};

} // namespace platform
