#pragma once

// The words for disc_names' findings: as check findings (Kind::WindowsName, Kind::JolietName) and as publishing's
// refusal. Internal to the disc kit.

#include "disckit/disc_check.h"

#include <QString>

namespace disc_names {

// Adds a finding for each name below discRoot that Windows or the image's Joliet tree cannot hold whole (at most
// twenty), shown as lying in shownFile.
void AddNameFindings(disc_check::Report& report, const QString& discRoot, const QString& shownFile);

// Why publishing refuses the folder root (translated): a name there that Windows cannot hold, or, when image is set,
// one the image's Joliet tree cannot hold whole; each named. Empty when nothing is in the way.
QString PublishRefusal(const QString& root, bool image);

} // namespace disc_names
