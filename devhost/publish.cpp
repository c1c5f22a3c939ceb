// corvane-publish: turns a baked content folder into what the package and updatable modes read.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "framework/resource_publishing.h"

// Being a function try block, it also covers what the subcommand callbacks throw: a std::exception
// becomes one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  std::string content;
  std::string target;
  corvane::ResourceRelease release;

  CLI::App app("Publishes a Corvane content pack.", "corvane-publish");
  app.require_subcommand(1);
  // Every subcommand fills the same `content` and `release`, which cannot clash because exactly
  // one subcommand is accepted per run. The returned pointer lets the caller chain its callback
  // and further options.
  const auto add = [&](const char* name, const char* help) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("content", content, "The baked pack")->required();
    command->add_option("--version", release.internalResourceVersion, "Raise it with each release");
    command->add_option("--sdk", release.latestGameVersion, "The lowest SDK version that updates");
    return command;
  };
  add("list", "Write the version list into the pack, for package mode")->callback([&] {
    corvane::WritePackageList(content, release);
  });
  add("server", "Write the files that a resource server serves")
      ->callback([&] { corvane::WriteResourceServer(content, target, release); })
      ->add_option("target", target)
      ->required();
  add("package", "Write the resource package that an app hands over")
      ->callback([&] { corvane::WriteHostPackage(content, target, release); })
      ->add_option("target", target)
      ->required();
  // The chosen callback runs inside this macro, after its options are filled in. For a bad command
  // line or --help the macro itself returns from main.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "corvane-publish: " << error.what() << '\n';
  return 1;
}
