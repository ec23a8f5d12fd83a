/* Shared fixture of the interior-routing record tests: every pool, string category and general
 * allocation is back where it started after each test. */
#ifndef PELLARIN_TESTS_ROUTING_IGP_FIXTURE_H
#define PELLARIN_TESTS_ROUTING_IGP_FIXTURE_H

#include <gtest/gtest.h>

#include "prg.h"
#include "support/pool_balance.h"

class IgpRecordsTest : public PoolBalanceTest {};

#endif
