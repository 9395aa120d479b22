/*
 * Creates the shared stream on first use and returns it.
 */
#include "shell/core/random_stream.h"

RandomStream& RandomStream::Program()
{
    static RandomStream stream;
    return stream;
}
