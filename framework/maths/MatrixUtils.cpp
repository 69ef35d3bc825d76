/*
 * Holds the matrix operations that need more than a line, each overwriting the matrix it is given.
 */
#include "framework/maths/MatrixUtils.hpp"

#include "framework/maths/FastSine.hpp"

namespace com::pellbrook::maths {

void MatrixUtils::invert(Matrix& mat) {
    // The components are copied out, since `mat` is overwritten from them. A determinant of 0
    // makes `k` infinite.
    const auto [a, b, c, d, tx, ty] = mat;
    const double k = 1 / mat.determinant();
    mat = {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, -(a * ty - b * tx) * k};
}

void MatrixUtils::translate(Matrix& mat, double tx, double ty) {
    mat.tx += tx;
    mat.ty += ty;
}

void MatrixUtils::scale(Matrix& mat, double sx, double sy) {
    mat = {mat.a * sx, mat.b * sy, mat.c * sx, mat.d * sy, mat.tx * sx, mat.ty * sy};
}

void MatrixUtils::rotate(Matrix& mat, double angle) {
    const double sine = fastSine(angle);
    const double cosine = fastCosine(angle);
    // With y pointing down, a quarter turn takes (1, 0) to about (0, 1), from right to down.
    concat(mat, {cosine, sine, -sine, cosine, 0, 0});
}

} // namespace com::pellbrook::maths
