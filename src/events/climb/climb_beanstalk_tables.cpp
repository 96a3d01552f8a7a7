/*
 * Finds the schedule row that is running at this moment and builds the ladder of nodes for one
 * phase. A row parses its two date strings on first use and keeps the result, so later lookups
 * just compare dates. The built ladder is stored beside the full table and stays in place until
 * the next filtering replaces it.
 */
#include "events/climb/climb_beanstalk_tables.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellor {

namespace {

constexpr std::string_view kDateFormat = "yyyy/MM/dd HH:mm:ss";

}  // namespace

bool ClimbBeanstalkScheduleDatas::Covers(DateTime moment) const {
  return StartTimeDT() <= moment && moment <= EndTimeDT();
}

const ClimbBeanstalkScheduleDatas::Period& ClimbBeanstalkScheduleDatas::Parsed() const {
  if (period) return *period;
  const auto start = DateTime::ParseExact(StartTime, kDateFormat), end = DateTime::ParseExact(EndTime, kDateFormat);
  if (start && end) return period.emplace(Period{*start, *end});
  Log::Error("Climbing activity {0} has unreadable dates: \"{1}\" to \"{2}\"", ActivityID, StartTime, EndTime);
  // The failure is kept as well: a Period with the default date at both ends stops further
  // parsing, and later moments lie outside it.
  return period.emplace(Period{});
}

int DTClimbBeanstalkScheduleData::GetNowActiveActivityID() const {
  const auto* row = ActiveRow();
  return row ? row->ActivityID : -1;
}

DateTime DTClimbBeanstalkScheduleData::GetNowActiveActivityEndTime() const {
  const auto* row = ActiveRow();
  return row ? row->EndTimeDT() : DateTime();
}

const ClimbBeanstalkScheduleDatas* DTClimbBeanstalkScheduleData::RowOf(int activityID) const {
  const auto row = std::ranges::find(ClimbBeanstalkScheduleDatas, activityID, &ClimbBeanstalkScheduleDatas::ActivityID);
  return row == ClimbBeanstalkScheduleDatas.end() ? nullptr : &*row;
}

const ClimbBeanstalkScheduleDatas* DTClimbBeanstalkScheduleData::ActiveRow() const {
  const DateTime now = DateTime::Now();
  // Where the dates of two rows overlap, the one that comes first in the table wins.
  const auto row = std::ranges::find_if(ClimbBeanstalkScheduleDatas, [now](auto& each) { return each.Covers(now); });
  return row == ClimbBeanstalkScheduleDatas.end() ? nullptr : &*row;
}

void DTClimbBeanstalkTaskData::FilterTaskDatas(int inputActivityID, int inputPhaseID) {
  Ladder rows;
  int top = -1;
  for (const auto& row : ClimbBeanstalkTaskDatas) {
    if (row.ActivityID != inputActivityID || row.PhaseID != inputPhaseID) continue;
    rows.push_back(row);
    top = std::max(top, row.TargetNum);
  }

  Ladder& ladder = RecentClimbBeanstalkTaskDatas;
  if (top <= 0) {
    Log::Error("DTClimbBeanstalkTaskData Unexpected inputActivityID = {0}", inputActivityID);
    ladder = ClimbBeanstalkTaskDatas;
    return;
  }
  ladder.clear();
  auto next = rows.begin();
  // This single pass needs the rows in rising order of TargetNum, without duplicates or numbers
  // below 1. Rows for 3 and 5 give fillers at 1, 2 and 4; in the order 5, 3 the row for 3 would be
  // left out.
  for (int number = 1; number <= top; ++number) {
    if (next->TargetNum == number) {
      ladder.push_back(*next++);
    } else {
      ladder.emplace_back(inputActivityID, number);
    }
  }
}

bool DTClimbBeanstalkTaskData::CheckTargetActivityIDAndPhaseIDExist(int inputActivityID, int inputPhaseID) const {
  return std::ranges::any_of(ClimbBeanstalkTaskDatas, [&](const auto& row) {
    return row.ActivityID == inputActivityID && row.PhaseID == inputPhaseID;
  });
}

}  // namespace pellor
