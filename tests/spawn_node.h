// spawn() in WebAssembly under node (included by spawn.h): node's own
// child_process.spawnSync() starts the program, feeds it the input and
// gathers both outputs, while this process waits.
#ifndef TESTS_SPAWN_NODE_H
#define TESTS_SPAWN_NODE_H

#include <emscripten.h>

#include <string>
#include <vector>

// Run argv[0] with the arguments after it, the input fed to its standard
// input (or /dev/null for closed: a child of node cannot start with it
// closed), and keep the outputs for spawnlen() and spawncopy().  Returns the
// exit status, 128 + the signal number when a signal ended it, -1 when it
// could not be started.
EM_JS(int, spawnrun, (const char* const* argv, int argc, const char* data, int size, int closed), {
	var args = [];
	for (var i = 0; i < argc; i++)
		args.push(UTF8ToString(HEAP32[(argv >> 2) + i]));
	var options = {};
	options.input = closed ? undefined : Buffer.from(HEAPU8.subarray(data, data + size));
	options.stdio = new Array(closed ? 'ignore' : 'pipe', 'pipe', 'pipe');
	options.maxBuffer = 1 << 30;
	var r = require('child_process').spawnSync(args.shift(), args, options);
	Module.spawned = r.error ? new Array(new Uint8Array(0), new Uint8Array(0)) : new Array(r.stdout, r.stderr);
	if (r.error)
		return -1;
	if (r.signal)
		return 128 + require('os').constants.signals[r.signal];
	return r.status;
});

// The length of the last run's standard output (0) or error output (1), and
// a copy of its bytes.
EM_JS(int, spawnlen, (int which), { return Module.spawned[which].length; });
EM_JS(void, spawncopy, (int which, char* to), { HEAPU8.set(Module.spawned[which], to); });

inline std::string spawnout(int which)
{
	std::string s(static_cast<std::size_t>(spawnlen(which)), '\0');
	spawncopy(which, s.data());
	return s;
}

inline ran spawn(const char* path, const std::vector<std::string>& args, const std::string& input, bool closed = false)
{
	std::vector<const char*> argv;
#ifdef DIAMETER_EMULATOR
	argv.push_back(DIAMETER_EMULATOR);
#endif
	argv.push_back(path);
	for (const std::string& a : args)
		argv.push_back(a.c_str());
	ran r;
	r.status = spawnrun(argv.data(), static_cast<int>(argv.size()), input.data(), static_cast<int>(input.size()),
	                    closed ? 1 : 0);
	r.out = spawnout(0);
	r.err = spawnout(1);
	return r;
}

#endif
