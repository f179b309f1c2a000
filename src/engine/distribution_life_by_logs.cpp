#include "engine/distribution_life_by_logs.h"

#include <cmath>
#include <limits>

#include "engine/cycles_to_failure.h"
#include "loading/gamma.h"
#include "program_state.h"

namespace {

// ln of the law's factor beside d No (TF fR Se_n / S)^m in the closed form.
double LogLawFactor(int type, double q, double r, double m) {
  switch (type) {
    case 1:  // Beta: Gamma(Q + R + m) Gamma(Q) / (Gamma(Q + R) Gamma(Q + m))
      return LogCalcGamma(q + r + m) + LogCalcGamma(q) - LogCalcGamma(q + r) - LogCalcGamma(q + m);
    case 2:  // Weibull: 1 / (Gamma(m / R + 1) Q^m)
      return -LogCalcGamma(m / r + 1.0) - m * std::log(q);
    case 3:  // log-normal: 1 / E[s^m] = 1 / (e^(m Q) e^(m^2 R^2 / 2))
      return -m * q - m * m * r * r / 2.0;
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // namespace

double DistributionLifeByLogs(const ProgramState& s, float seEff, float S) {
  const LoadingData& ld = s.loadingData;
  const double m = s.results.SNSlopeUsed;
  const double dNo = static_cast<double>(s.analysisOptions.DamageToFailure) * s.materialData.EnduranceCycles;
  const double lnLife = LogCyclesToFailure(dNo, static_cast<double>(seEff) / S, m) +
                        LogLawFactor(ld.DistributionType, ld.DistQ, ld.DistR, m);
  return std::exp(lnLife);
}
