/*
 * Crew::reports answers the installed CrewReports, or a file-level silent default while none is
 * installed. The pointer is never owned.
 */
#include "crew/CrewReports.h"

namespace {
CrewReports silentReports;
CrewReports* installedReports = nullptr;
} // namespace

namespace Crew {

CrewReports& reports()
{
    return installedReports != nullptr ? *installedReports : silentReports;
}

void setReports(CrewReports* reports)
{
    installedReports = reports;
}

} // namespace Crew
