/*
 * Runs the question file compiler through the entry point that the sound step also uses.
 */
#include "tools/content/questions/QuestionFiles.h"

int main(int argc, char** argv)
{
    return content::Step::Main(argc, argv, content::CompileQuestionFiles);
}
