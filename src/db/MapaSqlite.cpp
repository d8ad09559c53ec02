#include "db/MapaSqlite.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A database's main file is mapped whole, and SQLite's reads of it are copied from the mapping into its own cache,
// with no call to the system, but for the pages read once here and there (below). SQLite is handed no page of the
// mapping itself: a page it gets from a mapping is decoded again and read at a scattered address each time it is asked
// for, and a search read an area's pages that way at about half the speed of copies kept in SQLite's cache.
//
// The mapping is read by blocks of the size the system maps at once when a page of a mapped file is first touched.
// A block's first touch costs far more than reading one page with a call to the system (tens of microseconds
// against a few on a virtual machine), and pays off only for a block whose pages are read again or one after
// another: a page of a block not yet read from the mapping is read with a call to the system, unless it follows
// the page read just before it (a walk over pages laid in order), or its block was asked for a few times already.
//
// Mapping the file's pages ahead of the reads (madvise's MADV_POPULATE_READ) does not spare that first touch where it
// costs most: on a virtual machine that keeps its own tables of the pages a process maps, copying 600 pages spread
// over a file of 2 GB took 8-37 ms out of a mapping the system had mapped whole beforehand, and 2 ms with calls to the
// system. So nothing maps the file ahead of the reads: a search's next page, which reads the matters it lists wherever
// they lie in the file, reads them with calls to the system.
constexpr sqlite3_int64 BytesPorBloque = 64 * 1024;
constexpr unsigned char VecesAntesDelMapa = 8;
constexpr unsigned char BloqueMapeado = 0xff;

// A database's main file: SQLite's view of it (the layer's methods), the system layer's file it stands for, and
// the mapping. SQLite calls a file's methods from one thread at a time.
struct Archivo {
    sqlite3_file base;
    sqlite3_file *sistema;
    int descriptor; // the system layer's descriptor of the file; -1 when it could not be told (nothing mapped)
    unsigned char *mapa;
    sqlite3_int64 mapeados; // bytes of the mapping
    sqlite3_int64 reservados; // bytes of address space held at `mapa`: the mapping and the room kept after it
    sqlite3_int64 validos; // of those, the ones within the file when it was last looked at (see acotaAlArchivo)
    sqlite3_int64 siguiente; // where the part after the last one read begins
    std::vector<unsigned char> *bloques; // per block of the mapping: times asked for, or BloqueMapeado
};

constexpr size_t Desplazamiento = (sizeof(Archivo) + 7) & ~size_t(7);

sqlite3_vfs *sistema = nullptr;
sqlite3_vfs capa;
sqlite3_io_methods metodos;
std::atomic_bool enUso = false;

Archivo *archivo(sqlite3_file *f)
{
    return reinterpret_cast<Archivo *>(f);
}

sqlite3_file *delSistema(sqlite3_file *f)
{
    return archivo(f)->sistema;
}

void desmapea(Archivo *a)
{
    if (a->mapa)
        munmap(a->mapa, size_t(a->reservados));
    a->mapa = nullptr;
    a->mapeados = a->reservados = a->validos = 0;
    a->bloques->clear();
}

// A mapping of a file grows as checkpoints add pages to the file. Moved to where it fits (mremap), a mapping has the
// system move the tables of every page of it mapped, and for a file of 2 GB mapped whole that took the search after
// a checkpoint 10-20 ms. So the file is mapped at the start of a range of address space held for it, twice its size
// or 1 GiB more, whichever is more, where the pages it grows by are mapped in place. Held, the range takes nothing but
// addresses.
sqlite3_int64 aPaginas(sqlite3_int64 bytes)
{
    const auto pagina = sqlite3_int64(sysconf(_SC_PAGESIZE));
    return (bytes + pagina - 1) / pagina * pagina;
}

// The first mapping of `tamano` bytes of the file, and the range held for it (its bytes in `reservados`).
void *mapeaConHolgura(int descriptor, sqlite3_int64 tamano, sqlite3_int64 &reservados)
{
    const sqlite3_int64 rango = aPaginas(tamano + std::max<sqlite3_int64>(tamano, sqlite3_int64(1) << 30));
    void *r = mmap(nullptr, size_t(rango), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (r == MAP_FAILED)
        return MAP_FAILED;
    void *p = mmap(r, size_t(tamano), PROT_READ, MAP_SHARED | MAP_FIXED, descriptor, 0);
    if (p == MAP_FAILED) {
        munmap(r, size_t(rango));
        return MAP_FAILED;
    }
    reservados = rango;
    return p;
}

// The file mapped up to `tamano` within the range held: from the mapping's last page on (mapped again, in case the
// file ended within it).
void *extiendeEnLaHolgura(Archivo *a, sqlite3_int64 tamano)
{
    const auto pagina = sqlite3_int64(sysconf(_SC_PAGESIZE));
    const sqlite3_int64 desde = a->mapeados / pagina * pagina;
    void *p = mmap(a->mapa + desde, size_t(tamano - desde), PROT_READ, MAP_SHARED | MAP_FIXED, a->descriptor, desde);
    return p == MAP_FAILED ? MAP_FAILED : a->mapa;
}

// A file grown past the range held (twice its size in one session): the rest of the range is given back and the
// mapping moved to where it fits, which holds no room after it.
void *extiendeFueraDeLaHolgura(Archivo *a, sqlite3_int64 tamano)
{
    const sqlite3_int64 mapeado = aPaginas(a->mapeados);
    if (a->reservados > mapeado)
        munmap(a->mapa + mapeado, size_t(a->reservados - mapeado));
    a->reservados = mapeado;
    void *p = mremap(a->mapa, size_t(a->mapeados), size_t(tamano), MREMAP_MAYMOVE);
    if (p != MAP_FAILED)
        a->reservados = aPaginas(tamano);
    return p;
}

// Brings the mapping to the file as it stands now: a file that grew is mapped further (the pages already mapped
// stay so), one that shrank is read from the mapping only up to its end. A mapping that fails leaves the file read
// with calls to the system from then on, as a file of SQLite's own layer.
void mapea(Archivo *a)
{
    struct stat st { };
    if (fstat(a->descriptor, &st) != 0)
        return;
    const sqlite3_int64 tamano = st.st_size;
    if (tamano <= a->mapeados) {
        a->validos = std::max<sqlite3_int64>(tamano, 0);
        return;
    }
    void *p = !a->mapa            ? mapeaConHolgura(a->descriptor, tamano, a->reservados)
        : tamano <= a->reservados ? extiendeEnLaHolgura(a, tamano)
                                  : extiendeFueraDeLaHolgura(a, tamano);
    if (p == MAP_FAILED) {
        desmapea(a);
        a->descriptor = -1;
        return;
    }
    a->mapa = static_cast<unsigned char *>(p);
    a->mapeados = a->validos = tamano;
    a->bloques->resize(size_t((tamano + BytesPorBloque - 1) / BytesPorBloque), 0);
}

// A file made shorter under the program (cut by another process, a backup copied over it): a page of the mapping
// past its new end is no page of the file, and reading it raises SIGBUS, which would end the program. The file's
// size is looked at as each read transaction starts (see bloqueoCompartido), so that a read past the end goes to the
// system layer, which answers it as SQLite expects (a short read, then "database disk image is malformed" or an
// I/O error); a file cut in the middle of a transaction is met by the copy itself (copiaDelMapa).
void acotaAlArchivo(Archivo *a)
{
    struct stat st { };
    if (a->descriptor >= 0 && fstat(a->descriptor, &st) == 0)
        a->validos = std::clamp<sqlite3_int64>(st.st_size, 0, a->validos);
}

// The copy out of the mapping under way on this thread, for the SIGBUS handler: where it jumps back to, and the part
// of the mapping it reads. No dynamic initialisation, so that the handler reaches it without a call.
struct CopiaEnCurso {
    sigjmp_buf salto;
    const unsigned char *desde;
    const unsigned char *hasta;
    volatile sig_atomic_t armada;
};
thread_local CopiaEnCurso copiaEnCurso;

struct sigaction manejadorAnterior;

// A fault within a copy under way returns from it (copiaDelMapa answers false); any other is handled as the handler
// installed before this one handles it, or, with none, ends the process as it would have ended.
void alFallarLaLectura(int senal, siginfo_t *info, void *contexto)
{
    CopiaEnCurso &copia = copiaEnCurso;
    const auto *direccion = static_cast<const unsigned char *>(info->si_addr);
    if (copia.armada && direccion >= copia.desde && direccion < copia.hasta) {
        copia.armada = 0;
        siglongjmp(copia.salto, 1);
    }
    if (manejadorAnterior.sa_flags & SA_SIGINFO) {
        manejadorAnterior.sa_sigaction(senal, info, contexto);
        return;
    }
    if (manejadorAnterior.sa_handler != SIG_DFL && manejadorAnterior.sa_handler != SIG_IGN) {
        manejadorAnterior.sa_handler(senal);
        return;
    }
    // A signal sent by another process: as before, ignored or ending the process. A fault: the faulting instruction
    // runs again on return, and the default action ends the process.
    if (info->si_code <= 0 && manejadorAnterior.sa_handler == SIG_IGN)
        return;
    signal(senal, SIG_DFL);
    if (info->si_code <= 0)
        raise(senal);
}

// Once per process. SA_NODEFER leaves SIGBUS unblocked in the handler, so that jumping out of it needs no signal mask
// restored: sigsetjmp saves none, and a read makes no call to the system for it.
void instalaElManejador()
{
    struct sigaction accion { };
    accion.sa_sigaction = alFallarLaLectura;
    accion.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&accion.sa_mask);
    sigaction(SIGBUS, &accion, &manejadorAnterior);
}

// Copies a part of the mapping; false when the file no longer holds it (the copy is then unfinished).
[[gnu::noinline]] bool copiaDelMapa(void *destino, const unsigned char *origen, size_t cuantos)
{
    CopiaEnCurso &copia = copiaEnCurso;
    if (sigsetjmp(copia.salto, 0) != 0)
        return false;
    copia.desde = origen;
    copia.hasta = origen + cuantos;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    copia.armada = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(destino, origen, cuantos);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    copia.armada = 0;
    return true;
}

int cierra(sqlite3_file *f)
{
    Archivo *a = archivo(f);
    desmapea(a);
    delete std::exchange(a->bloques, nullptr);
    return a->sistema->pMethods->xClose(a->sistema);
}

// A part within the file is copied from the mapping when its block is worth mapping (see BytesPorBloque); any
// other is read by the system layer, which also answers a part past the file's end as SQLite expects, as it does a
// part the file lost while it was being copied.
int lee(sqlite3_file *f, void *destino, int cuantos, sqlite3_int64 desde)
{
    Archivo *a = archivo(f);
    if (a->descriptor >= 0 && desde >= 0 && cuantos > 0) {
        const sqlite3_int64 fin = desde + cuantos;
        if (fin > a->validos)
            mapea(a); // the file may have grown since it was last looked at
        if (a->descriptor >= 0 && fin <= a->validos) {
            const bool contigua = desde == a->siguiente;
            a->siguiente = fin;
            unsigned char &bloque = (*a->bloques)[size_t(desde / BytesPorBloque)];
            if (bloque == BloqueMapeado || contigua || ++bloque >= VecesAntesDelMapa) {
                bloque = BloqueMapeado;
                if (copiaDelMapa(destino, a->mapa + desde, size_t(cuantos)))
                    return SQLITE_OK;
                acotaAlArchivo(a);
            }
        }
    }
    return delSistema(f)->pMethods->xRead(delSistema(f), destino, cuantos, desde);
}

int escribe(sqlite3_file *f, const void *origen, int cuantos, sqlite3_int64 desde)
{
    return delSistema(f)->pMethods->xWrite(delSistema(f), origen, cuantos, desde);
}

int recorta(sqlite3_file *f, sqlite3_int64 tamano)
{
    Archivo *a = archivo(f);
    const int rc = a->sistema->pMethods->xTruncate(a->sistema, tamano);
    a->validos = std::min(a->validos, tamano);
    return rc;
}

int sincroniza(sqlite3_file *f, int opciones)
{
    return delSistema(f)->pMethods->xSync(delSistema(f), opciones);
}

// The file's size as the system tells it. SQLite asks it as a transaction starts, unless its log already says how
// large the database is; a file that another connection made shorter is no longer read from the mapping past its
// new end.
int tamanoDe(sqlite3_file *f, sqlite3_int64 *tamano)
{
    Archivo *a = archivo(f);
    const int rc = a->sistema->pMethods->xFileSize(a->sistema, tamano);
    if (rc == SQLITE_OK)
        a->validos = std::clamp<sqlite3_int64>(*tamano, 0, a->validos);
    return rc;
}

int bloquea(sqlite3_file *f, int nivel)
{
    return delSistema(f)->pMethods->xLock(delSistema(f), nivel);
}

int desbloquea(sqlite3_file *f, int nivel)
{
    return delSistema(f)->pMethods->xUnlock(delSistema(f), nivel);
}

int reservado(sqlite3_file *f, int *resultado)
{
    return delSistema(f)->pMethods->xCheckReservedLock(delSistema(f), resultado);
}

// SQLite maps nothing itself: asked how much of the file it maps ("PRAGMA mmap_size"), the layer says none.
int control(sqlite3_file *f, int operacion, void *argumento)
{
    if (operacion == SQLITE_FCNTL_MMAP_SIZE) {
        *static_cast<sqlite3_int64 *>(argumento) = 0;
        return SQLITE_OK;
    }
    return delSistema(f)->pMethods->xFileControl(delSistema(f), operacion, argumento);
}

int sector(sqlite3_file *f)
{
    return delSistema(f)->pMethods->xSectorSize(delSistema(f));
}

int caracteristicas(sqlite3_file *f)
{
    return delSistema(f)->pMethods->xDeviceCharacteristics(delSistema(f));
}

int mapaCompartido(sqlite3_file *f, int region, int tamano, int extiende, void volatile **p)
{
    return delSistema(f)->pMethods->xShmMap(delSistema(f), region, tamano, extiende, p);
}

// In WAL mode SQLite keeps its lock of the file for as long as it has it open, and asks the file's size only when
// the log is empty; each read transaction starts by taking one of the log's read marks, shared (the first of them
// is the fourth lock of the log's shared memory): the file's size is looked at then.
constexpr int PrimeraMarcaDeLectura = 3;

int bloqueoCompartido(sqlite3_file *f, int desde, int cuantos, int banderas)
{
    const int rc = delSistema(f)->pMethods->xShmLock(delSistema(f), desde, cuantos, banderas);
    if (rc == SQLITE_OK && banderas == (SQLITE_SHM_LOCK | SQLITE_SHM_SHARED) && desde >= PrimeraMarcaDeLectura)
        acotaAlArchivo(archivo(f));
    return rc;
}

void barrera(sqlite3_file *f)
{
    delSistema(f)->pMethods->xShmBarrier(delSistema(f));
}

int liberaCompartido(sqlite3_file *f, int borra)
{
    return delSistema(f)->pMethods->xShmUnmap(delSistema(f), borra);
}

// The system layer's descriptor of a file it opened: the first field after three pointers in the system layer's
// file, checked against the file itself (the same device and inode as the path's), since SQLite does not give it.
int descriptorDe(sqlite3_file *f, const char *ruta)
{
    if (!ruta)
        return -1;
    const int descriptor = *reinterpret_cast<const int *>(reinterpret_cast<const char *>(f) + 3 * sizeof(void *));
    struct stat abierto { };
    struct stat enRuta { };
    if (descriptor < 0 || fstat(descriptor, &abierto) != 0 || stat(ruta, &enRuta) != 0 || !S_ISREG(abierto.st_mode)
        || abierto.st_dev != enRuta.st_dev || abierto.st_ino != enRuta.st_ino)
        return -1;
    return descriptor;
}

int abre(sqlite3_vfs *, const char *ruta, sqlite3_file *f, int banderas, int *salida)
{
    // Only a database's main file is mapped; every other file is the system layer's own.
    if (!(banderas & SQLITE_OPEN_MAIN_DB))
        return sistema->xOpen(sistema, ruta, f, banderas, salida);
    Archivo *a = archivo(f);
    a->base.pMethods = nullptr;
    a->sistema = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(f) + Desplazamiento);
    a->sistema->pMethods = nullptr;
    a->descriptor = -1;
    a->mapa = nullptr;
    a->mapeados = a->reservados = a->validos = 0;
    a->siguiente = -1;
    a->bloques = nullptr;
    const int rc = sistema->xOpen(sistema, ruta, a->sistema, banderas, salida);
    if (!a->sistema->pMethods)
        return rc;
    // SQLite closes through the layer whatever the result, once the system layer's file has methods.
    a->base.pMethods = &metodos;
    a->bloques = new std::vector<unsigned char>;
    if (rc == SQLITE_OK && a->sistema->pMethods->iVersion >= 3)
        a->descriptor = descriptorDe(a->sistema, ruta);
    return rc;
}

} // namespace

namespace MapaSqlite {

void instala()
{
    static std::once_flag unaVez;
    std::call_once(unaVez, [] {
        if constexpr (sizeof(void *) < 8)
            return; // a whole file would not fit in the address space
        if (sqlite3_initialize() != SQLITE_OK)
            return;
        sistema = sqlite3_vfs_find("unix");
        if (!sistema || sistema->iVersion < 3)
            return;
        capa = *sistema;
        capa.pNext = nullptr;
        capa.zName = "velta-mapa";
        capa.szOsFile = int(Desplazamiento) + sistema->szOsFile;
        capa.xOpen = abre;
        // Version 2: the shared memory of a log, and no page handed out (xFetch), so that SQLite keeps in its cache
        // every page it reads.
        metodos = sqlite3_io_methods{2, cierra, lee, escribe, recorta, sincroniza, tamanoDe, bloquea, desbloquea,
            reservado, control, sector, caracteristicas, mapaCompartido, bloqueoCompartido, barrera, liberaCompartido,
            nullptr, nullptr};
        if (sqlite3_vfs_register(&capa, 1) != SQLITE_OK)
            return;
        instalaElManejador();
        enUso = true;
    });
}

bool instalado()
{
    return enUso;
}

} // namespace MapaSqlite
