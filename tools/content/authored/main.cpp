/*
 * Runs the hand-written resources through the shared step, files before strings.
 */
#include "tools/content/authored/Authored.h"

int main(int argc, char** argv)
{
    return content::Step::Main(argc, argv, [](content::Step& step) {
        content::CopyResources(step);
        content::CompileMenuStrings(step);
    });
}
