#pragma once

struct ProgramState;

// The closed-form life in cycles of the distribution in use (Beta, Weibull
// or log-normal) at the largest stress range S, taken by its logarithm, for
// S-N curves so steep that the closed form's terms (d No (TF fR Se_n)^m, S^m,
// the Gamma factors) leave double while the life need not: ln N = ln(d No) +
// m ln(TF fR Se_n / S) + the logarithm of the law's own factor, with
// LogCalcGamma for the Gamma function. `seEff` is TF fR Se_n; the exponent
// is SNSlopeUsed. A life beyond double is infinite, one below it 0.
double DistributionLifeByLogs(const ProgramState& s, float seEff, float S);
