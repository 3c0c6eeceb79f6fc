#pragma once

// How the progress bar creeps forward while one long file converts: from the value the run
// set, a tenth of one file's share every 150 polls, never past the next file's share.

// The whole number nearest to value, a half going to the even neighbour; clamped to int.
int NearestEven(double value);

struct CreepLimits {
    int step = 0; // added every 150 polls
    int cap = 0;  // the value is never moved past this
};

// itemCount below 1 counts as 1.
CreepLimits CreepLimitsFor(int startValue, int itemCount);

// The bar's value at a poll where (pollCounter - 50) is a multiple of 150.
double CreepValue(int pollCounter, int startValue, int itemCount);
