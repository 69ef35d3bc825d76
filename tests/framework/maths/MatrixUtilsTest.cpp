/*
 * Checks that operations act after what the matrix already does, and that rotation stays accurate
 * over several turns.
 */
#include "framework/maths/MatrixUtils.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace com::pellbrook::maths {
namespace {

TEST(MatrixUtils, OperationsActAfterTheMatrix) {
    Matrix matrix{1, 0, 0, 1, 2, 1};
    // The offset (2, 1) moves to (3, 2), stretches to (3, 4) and doubles to (6, 8).
    MatrixUtils::translate(matrix, 1, 1);
    MatrixUtils::scale(matrix, 1, 2);
    MatrixUtils::concat(matrix, Matrix::scaling(2, 2));
    EXPECT_EQ(matrix, (Matrix{2, 0, 0, 4, 6, 8}));
    MatrixUtils::invert(matrix);
    EXPECT_EQ(matrix, (Matrix{0.5, 0, 0, 0.25, -3, -2}));

    // A zero determinant gives entries that are not finite, rather than an exception.
    Matrix flat{0, 0, 0, 0, 1, 1};
    MatrixUtils::invert(flat);
    EXPECT_FALSE(std::isfinite(flat.a));
}

TEST(MatrixUtils, RotatesClockwiseWithinTheFastSinesAccuracy) {
    // Several turns too: a single wrap would leave the sine's polynomial far outside its range.
    for (double angle = -20; angle < 20; angle += 0.1) {
        // The translation must turn too: (1, 0) first lands on (2, 0), then swings at radius 2.
        Matrix matrix = Matrix::translation(1, 0);
        MatrixUtils::rotate(matrix, angle);
        EXPECT_LT((matrix.apply(Point{1, 0}) - Point::polar(2, angle)).length(), 0.004) << angle;
    }
}

} // namespace
} // namespace com::pellbrook::maths
