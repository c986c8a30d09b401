// A preload library that records every heap allocation a program makes from
// the moment its main() is entered, and at exit writes one line per
// allocation to the file named by ALLOCCOUNT_LOG:
//
//     <routine> <size> <owner>
//
// where the owner is "stdin", "stdout" or "stderr" when the block is, at exit,
// that stream's stdio buffer, and "-" for any other block.  Beyond the first
// 64 allocations one line "unrecorded <count> -" stands for the rest.  A last
// line "end" shows that the report is complete.  Allocations before main()
// (the loader, the C++ runtime's own start-up) are not counted.
//
// The program is left to run as it would: the allocator is glibc's own,
// reached through its __libc_* entry points.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

struct block {
	const char* routine;
	std::size_t size;
	void* at;
	bool freed;
};

// Room for more allocations than a run that allocates at all would need to
// show; the count goes on beyond it.
constexpr int ROOM = 64;
block blocks[ROOM];
int count;
bool counting;

void note(const char* routine, std::size_t size, void* at)
{
	if (!counting)
		return;
	if (count < ROOM)
		blocks[count] = {routine, size, at, false};
	count++;
}

void forget(void* at)
{
	if (!counting || at == nullptr)
		return;
	for (int i = 0; i < count && i < ROOM; i++)
		if (blocks[i].at == at)
			blocks[i].freed = true;
}

const char* owner(const block& b)
{
	if (b.freed)
		return "-";
	if (b.at == stdin->_IO_buf_base)
		return "stdin";
	if (b.at == stdout->_IO_buf_base)
		return "stdout";
	if (b.at == stderr->_IO_buf_base)
		return "stderr";
	return "-";
}

void put(int fd, const char* s, int n)
{
	while (n > 0) {
		ssize_t w = ::write(fd, s, static_cast<std::size_t>(n));
		if (w <= 0)
			return;
		s += w;
		n -= static_cast<int>(w);
	}
}

// Runs after the program's own exit handlers, before stdio lets go of its
// buffers.
void report()
{
	counting = false;
	const char* path = std::getenv("ALLOCCOUNT_LOG");
	if (path == nullptr)
		return;
	int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	if (fd < 0)
		return;
	char line[128];
	for (int i = 0; i < count && i < ROOM; i++) {
		const block& b = blocks[i];
		int n = std::snprintf(line, sizeof line, "%s %zu %s\n", b.routine, b.size, owner(b));
		if (n > 0)
			put(fd, line, n);
	}
	if (count > ROOM) {
		int n = std::snprintf(line, sizeof line, "unrecorded %d -\n", count - ROOM);
		if (n > 0)
			put(fd, line, n);
	}
	put(fd, "end\n", 4);
	::close(fd);
}

using mainfn = int (*)(int, char**, char**);
mainfn realmain;

int countedmain(int argc, char** argv, char** envp)
{
	std::atexit(report);
	counting = true;
	return realmain(argc, argv, envp);
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
	void* p = __libc_malloc(size);
	note("malloc", size, p);
	return p;
}

void* calloc(std::size_t n, std::size_t size) noexcept
{
	void* p = __libc_calloc(n, size);
	note("calloc", n * size, p);
	return p;
}

void* realloc(void* old, std::size_t size) noexcept
{
	void* p = __libc_realloc(old, size);
	if (p != old)
		forget(old);
	note("realloc", size, p);
	return p;
}

void* aligned_alloc(std::size_t align, std::size_t size) noexcept
{
	void* p = __libc_memalign(align, size);
	note("aligned_alloc", size, p);
	return p;
}

void* memalign(std::size_t align, std::size_t size) noexcept
{
	void* p = __libc_memalign(align, size);
	note("memalign", size, p);
	return p;
}

int posix_memalign(void** out, std::size_t align, std::size_t size) noexcept
{
	void* p = __libc_memalign(align, size);
	note("posix_memalign", size, p);
	if (p == nullptr)
		return ENOMEM;
	*out = p;
	return 0;
}

void free(void* p) noexcept
{
	forget(p);
	__libc_free(p);
}

// Start the program through countedmain, which switches the counting on.
int __libc_start_main(mainfn main, int argc, char** argv, void (*init)(), void (*fini)(), void (*rtld_fini)(),
                      void* stack_end)
{
	using startfn = int (*)(mainfn, int, char**, void (*)(), void (*)(), void (*)(), void*);
	auto start = reinterpret_cast<startfn>(::dlsym(RTLD_NEXT, "__libc_start_main"));
	realmain = main;
	return start(countedmain, argc, argv, init, fini, rtld_fini, stack_end);
}
}
