#pragma once

#include <array>
#include <optional>
#include <vector>

namespace host {

/// The numbers are Maya's.
enum class Form { Open = 1, Closed, Periodic };

/// The B-spline functions of one parametric direction. As in Maya there are CVs + degree - 1 knots, and a periodic
/// direction counts its repeated CVs.
class Basis {
public:
    static constexpr int MaxDegree = 7;

    /// The weights of the degree + 1 CVs from `firstCV` on, and their derivatives up to `Order`.
    template <int Order>
    struct Weights {
        int firstCV = 0;
        std::array<std::array<double, MaxDegree + 1>, Order + 1> derivative{};
    };

    /// A stretch of parameters inside one span, on which the geometry is smooth.
    struct Piece {
        int span = 0;
        double start = 0;
        double end = 0;

        double at(double share) const { return share == 1 ? end : start + (end - start) * share; }
    };

    /// Empty for a bad degree, too few knots, or knots that are not finite, fall, or leave no domain.
    static std::optional<Basis> create(int degree, Form form, std::vector<double> knots);
    /// Equal spans from 0 to `length`, clamped at both ends unless periodic.
    static Basis uniform(int degree, Form form, int spans, double length);

    int degree() const { return m_degree; }
    Form form() const { return m_form; }
    const std::vector<double>& knots() const { return m_knots; }
    int cvCount() const { return static_cast<int>(m_knots.size()) - m_degree + 1; }
    int spanCount() const { return cvCount() - m_degree; }
    /// Without the repeats of a periodic direction.
    int distinctCVCount() const { return m_form == Form::Periodic ? spanCount() : cvCount(); }
    double start() const { return m_knots[m_degree - 1]; }
    double end() const { return m_knots[cvCount() - 1]; }

    /// NaN becomes the start.
    double clamp(double t) const { return t > start() ? (t < end() ? t : end()) : start(); }
    /// The span, never an empty one, of a parameter in the domain.
    int spanAt(double t) const;
    template <int Order>
    Weights<Order> weights(int span, double t) const;

    /// The parameter on which a CV has most say. CVs placed in proportion to these give an evenly parameterised line.
    double greville(int cv) const;
    /// Whether the geometry may have a kink at this knot.
    bool isCrease(double t) const;
    /// The whole domain, each span cut equally so that there are at least that many.
    std::vector<Piece> pieces(int atLeast) const;

private:
    Basis(int degree, Form form, std::vector<double> knots);

    int m_degree = 1;
    Form m_form = Form::Open;
    std::vector<double> m_knots;
};

// The Cox-de Boor recurrence raises the degree step by step. For the k-th derivative its last k steps take
// differences in place of blends.
template <int Order>
Basis::Weights<Order> Basis::weights(int span, double t) const
{
    Weights<Order> result{span};
    auto& rows = result.derivative;
    for (int k = 0; k <= Order; ++k)
        rows[k][0] = k <= m_degree ? 1 : 0;

    const double* above = m_knots.data() + m_degree + span;
    for (int degree = 1; degree <= m_degree; ++degree) {
        std::array<double, Order + 1> carried{};
        for (int i = 0; i < degree; ++i) {
            const double low = above[i - degree];
            const double width = above[i] - low;
            const double blend = (t - low) / width;
            for (int k = 0; k <= Order; ++k) {
                const bool blends = degree + k <= m_degree;
                const double passedOn = rows[k][i] * (blends ? blend : degree / width);
                rows[k][i] = carried[k] + (blends ? rows[k][i] - passedOn : -passedOn);
                carried[k] = passedOn;
            }
        }
        for (int k = 0; k <= Order; ++k)
            rows[k][degree] = carried[k];
    }
    return result;
}

} // namespace host
