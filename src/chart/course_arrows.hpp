// The course arrows of a view: one for the forces that sail together on
// one course and speed, ahead of the foremost of their ships, above them.
#pragma once

#include "chart/map_chart.hpp"

// The longest arrow, pixels: the fastest force's, where the time allows.
inline constexpr double LONGEST_COURSE = 200;

// The view's arrows, each the run of the given minutes at its force's
// speed or, without one, the given length, inside the box given.
void PlanCourses(const Chart& chart, ChartView* view, const ChartBox& inside, int minutes, double without_speed);
