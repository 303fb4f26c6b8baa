# Sourced by the build and test commands: how many compile and test jobs run at a time. KVQ_JOBS
# when set, else one a core the machine shows. Sets kvq_jobs.
kvq_jobs=${KVQ_JOBS:-$(nproc)}
case $kvq_jobs in
  '' | *[!0-9]* | 0)
    echo "KVQ_JOBS must be a whole number of jobs from 1 up, not '$kvq_jobs'" >&2
    exit 2
    ;;
esac
