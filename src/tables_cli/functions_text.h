#pragma once

#include <string>
#include <vector>

#include "core/basis_functions.h"
#include "core/polynomial.h"
#include "tables_cli/document.h"
#include "text/json.h"

namespace ico::tables_cli {

/// How a polynomial is written: for a reader ("2z²-x²-y²", "(1+√5)/2·x²"), for a program
/// ("2*z^2-x^2-y^2", "(1+√5)/2*x^2", the coefficients as the reader's) or for LaTeX math mode.
enum class PolynomialSpelling { kText, kJson, kLatex };

/// The polynomial in x, y, z, or in Rx, Ry, Rz for the components of a rotation: the terms with
/// a positive coefficient first, each group in the order of core::Monomials.
std::string PolynomialText(const core::Polynomial& p, PolynomialSpelling spelling,
                           bool rotation = false);

/// The three columns of a character table for one representation: its linear functions and
/// rotations, its quadratic and its cubic functions; a degenerate representation's functions
/// in parentheses.
std::vector<Cell> FunctionCells(const core::IrrepFunctions& functions, int dimension);
/// Their headers.
std::vector<Cell> FunctionHeaders();

/// How the function columns were found and are written, for below a table.
std::string FunctionsNote();

/// {"linear": [...], "rotations": [...], "quadratic": [...], "cubic": [...]}.
void JsonFunctions(text::JsonWriter& json, const core::IrrepFunctions& functions);

}  // namespace ico::tables_cli
