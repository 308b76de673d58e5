/*
 * Hands the letter compiler to the shared step runner and returns its result.
 */
#include "tools/content/letters/LetterCompiler.h"

int main(int argc, char** argv)
{
    return content::Step::Main(argc, argv, content::CompileLetters);
}
