/* The limits of a year run: a plain program that writes given bytes into the same files.
 * Usage: bench_lauf_grenze [--sicher] PAKET ZIELORDNER
 * PAKET holds, per file: the name, a NUL, the size as decimal text, a NUL, the bytes.
 * It reads the package in one piece, then per file:
 *   plain:     opens the file, writes it, closes it: the least any program must do to
 *              write these files;
 *   --sicher:  creates a temporary file beside it (exclusively), writes it, closes it and
 *              renames it over the file: the least a writer must do that leaves either the
 *              old file or the new one, whole, as the run's writer does. */

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const int sicher = argc == 4 && strcmp(argv[1], "--sicher") == 0;
    if (argc != 3 + sicher) {
        fprintf(stderr, "Aufruf: bench_lauf_grenze [--sicher] PAKET ZIELORDNER\n");
        return 2;
    }
    const char* paketname = argv[1 + sicher];
    const char* ziel = argv[2 + sicher];
    int paket = open(paketname, O_RDONLY);
    struct stat info;
    if (paket < 0 || fstat(paket, &info) != 0) {
        return 1;
    }
    size_t groesse = (size_t)info.st_size;
    char* daten = malloc(groesse + 1);
    if (!daten || read(paket, daten, groesse) != (ssize_t)groesse) {
        return 1;
    }
    close(paket);
    daten[groesse] = '\0';
    if (chdir(ziel) != 0) {
        return 1;
    }
    char temp[4096];
    for (size_t pos = 0; pos < groesse;) {
        const char* name = daten + pos;
        char* zahl = daten + pos + strlen(name) + 1;
        char* ende;
        size_t laenge = strtoul(zahl, &ende, 10);
        const char* bytes = ende + 1;
        int datei;
        if (sicher) {
            /* The temporary file in the target's folder, so that the rename stays on one
             * file system: "2028/0101.html" -> "2028/.neu.0101.html". */
            const char* strich = strrchr(name, '/');
            const int ordner = strich ? (int)(strich - name + 1) : 0;
            snprintf(temp, sizeof temp, "%.*s.neu.%s", ordner, name, name + ordner);
            datei = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } else {
            datei = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (datei < 0 || write(datei, bytes, laenge) != (ssize_t)laenge || close(datei) != 0) {
            return 1;
        }
        if (sicher && rename(temp, name) != 0) {
            return 1;
        }
        pos = (size_t)(bytes - daten) + laenge;
    }
    free(daten);
    return 0;
}
