#include "identity.h"

bool sameTransponder(const TpRecord &a, uint8_t pol, uint32_t freqKHz)
{
    return a.u8Pol == pol && sameTpFrequency(tpFreqKHz(a), freqKHz);
}

bool sameTransponder(const TpRecord &a, const TpRecord &b)
{
    return sameTransponder(a, b.u8Pol, tpFreqKHz(b));
}
