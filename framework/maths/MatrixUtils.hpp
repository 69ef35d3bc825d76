#pragma once

#include "framework/Prelude.hpp"

namespace com::pellbrook::maths {

/// Operations that change their first argument in place.
class MatrixUtils {
public:
    static void copy(Matrix& to, const Matrix& from) { to = from; }
    /// `to` followed by `from`.
    static void concat(Matrix& to, const Matrix& from) { to = to.then(from); }
    static void identity(Matrix& mat) { mat = Matrix{}; }
    static void setTo(Matrix& mat, double a, double b, double c, double d, double tx, double ty) {
        mat = {a, b, c, d, tx, ty};
    }

    /// A matrix that flattens the plane ends up infinite or not a number.
    static void invert(Matrix& mat);

    /// These three act after the matrix.
    static void translate(Matrix& mat, double tx, double ty);
    static void scale(Matrix& mat, double sx, double sy);
    /// Clockwise on the screen, by the fast sine.
    static void rotate(Matrix& mat, double angle);
};

} // namespace com::pellbrook::maths
