#include <cstdio>

#include "app/components_reference.h"
#include "app/error_line.h"
#include "app/game.h"
#include "app/options.h"
#include "app/saves_listing.h"

int main(int argc, char** argv) {
    app::Options options;
    if (!app::ParseOptionsOrSayWhy(argc, argv, options)) return app::BadInput;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return app::Success;
    }
    if (options.version) {
        std::printf("platformer %s\n", PLATFORMER_VERSION);
        return app::Success;
    }
    if (options.listSaves) return app::RunSavesListing(options);
    if (options.listComponents) return app::RunComponentsReference(options);
    app::Game game(std::move(options));
    return game.Run();
}
