/*
 * RandomSource on a std::mt19937 owned per object, default-seeded until seedFromTime.
 */
#pragma once

#include "platform/randomsource.h"

#include <random>

class SystemRandomSource : public RandomSource
{
  public:
    void seedFromTime() override;
    int randomInt(int low, int high) override;

  private:
    std::mt19937 generator_;
};
