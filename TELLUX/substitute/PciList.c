#include "TELLUX/substitute/PciList.h"
#include "TELLUX/substitute/PciFiles.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define FAMILY_VENDOR 0x1F3Cu
#define DEFAULT_ROOT "/sys/bus/pci/devices"
/* A PCI address ("0000:00:00.0") is far shorter; a longer name is no device. */
#define NAME_SIZE 32

typedef char TName[NAME_SIZE];

typedef struct {
    DIR *Dir;
    TName *Names;
    size_t Count;
    size_t Capacity;
} TCardList;

/* The last scan, which the card queries answer from: one pass over the
 * device directory per count, not one per card.  Root is the directory it
 * read; a query under another root scans again. */
static struct {
    char *Root;
    TName *Names;
    size_t Count;
} Scanned;

static const char *RootPath(void)
{
    const char *root = getenv("TELLUX_SYSFS_PCI");
    return root != NULL && *root != '\0' ? root : DEFAULT_ROOT;
}

static int OpenDevice(int dirFd, const char *name)
{
    return openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
}

static int IsFamilyDevice(DIR *dir, const char *name)
{
    int deviceFd = OpenDevice(dirfd(dir), name);
    if (deviceFd < 0)
        return 0;
    uint32_t vendor;
    int found = PciReadId(deviceFd, "vendor", &vendor) && vendor == FAMILY_VENDOR;
    close(deviceFd);
    return found;
}

static int Append(TCardList *list, const char *name)
{
    if (list->Count == list->Capacity) {
        size_t capacity = list->Capacity == 0 ? 16 : 2 * list->Capacity;
        TName *names = realloc(list->Names, capacity * sizeof *names);
        if (names == NULL)
            return 0;
        list->Names = names;
        list->Capacity = capacity;
    }
    strcpy(list->Names[list->Count++], name);
    return 1;
}

static int CompareNames(const void *a, const void *b)
{
    return strcmp(a, b);
}

static int IsDotEntry(const char *name)
{
    return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

/* Collects the family's devices under Root in address order.  The caller
 * frees the list with FreeList whether or not the scan succeeded. */
static int ScanCards(const char *root, TCardList *list)
{
    *list = (TCardList){0};
    list->Dir = opendir(root);
    if (list->Dir == NULL)
        return 0;
    size_t entries = 0;
    for (;;) {
        errno = 0;
        const struct dirent *entry = readdir(list->Dir);
        if (entry == NULL)
            break;
        const char *name = entry->d_name;
        if (IsDotEntry(name))
            continue;
        if (++entries > PCI_MAX_ENTRIES)
            return 0;
        if (strlen(name) < NAME_SIZE && IsFamilyDevice(list->Dir, name) && !Append(list, name))
            return 0;
    }
    if (errno != 0)
        return 0;
    if (list->Count > 0)
        qsort(list->Names, list->Count, sizeof *list->Names, CompareNames);
    return 1;
}

static void FreeList(TCardList *list)
{
    if (list->Dir != NULL)
        closedir(list->Dir);
    free(list->Names);
}

/* Replaces the last scan with a new one of Root.  A directory that cannot be
 * read, or memory that runs out, leaves a scan without cards. */
static void Rescan(const char *root)
{
    free(Scanned.Root);
    free(Scanned.Names);
    Scanned.Root = strdup(root);
    Scanned.Names = NULL;
    Scanned.Count = 0;
    TCardList list;
    if (ScanCards(root, &list) && Scanned.Root != NULL) {
        Scanned.Names = list.Names;
        Scanned.Count = list.Count;
        list.Names = NULL;
    }
    FreeList(&list);
}

int32_t PciCountCards(void)
{
    Rescan(RootPath());
    return (int32_t)Scanned.Count;
}

int PciOpenCard(int32_t cardIndex)
{
    if (cardIndex < 0)
        return -1;
    const char *root = RootPath();
    if (Scanned.Root == NULL || strcmp(Scanned.Root, root) != 0)
        Rescan(root);
    if ((size_t)cardIndex >= Scanned.Count)
        return -1;
    int rootFd = open(root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return -1;
    int fd = OpenDevice(rootFd, Scanned.Names[cardIndex]);
    close(rootFd);
    return fd;
}
