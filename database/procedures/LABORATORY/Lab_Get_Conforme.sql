-- params: @RequestNum varchar(20)
-- The conforming pathologist of a request, as last saved.
SELECT RequestNum, Conforme, Signature, ConPathologist
FROM tbLabResultConforme
WHERE RequestNum = @RequestNum;
