// Many threads calling getroku at once, every answer right (run under
// ThreadSanitizer as well).
#include <gtest/gtest.h>

#include "sweep.h"
#include "tolvikget.h"

TEST(Concurrency, SixteenThreadsGetEveryAnswerRight) {
    EXPECT_EQ(sweep::wrong_answers(getroku, 16, 3), 0);
}
