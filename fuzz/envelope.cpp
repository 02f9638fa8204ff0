// Exercise files: the XML envelope every kind shares, as the course scan reads it.
#include "CourseScan.h"
#include "ExerciseEnvelope.h"
#include "FuzzSupport.h"
#include "XmlBinding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto doc = ExerciseDocument::parse(fuzz::bytes(data, size));
    if (!doc || !doc->isExercise())
        return 0;
    try {
        const TXMLCwiczenieType cw = doc->cwiczenie();
        for (int language : {1, 2}) {
            const EnvelopeData e = ReadEnvelopeData(cw, language);
            (void)OfferedModes(e);
        }
        (void)cw.body().znaczniki_nagrania();
    } catch (const XmlBindingError&) {
        // the scan reports the file as broken
    }
    return 0;
}
